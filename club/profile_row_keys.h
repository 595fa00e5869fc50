#pragma once
// A profile page's rows reached from the keyboard: the page takes the focus,
// Up and Down move a frame over the rows that hold a value, and Space or
// Enter does with the framed row what a click on it does. A screen reader
// hears the framed row's value.

#include <QObject>
#include <functional>
#include <optional>

#include "club/account_pages.h"

class QWidget;

namespace mt {

class FocusRing;

class ProfileRowKeys : public QObject {
 public:
  // `shown` is the profile the page shows now, or none; `activate` what a
  // click on a row does. Lives as long as `page`.
  ProfileRowKeys(QWidget* page, std::function<const TInfo14*()> shown, std::function<void(ProfileRow)> activate);
  std::optional<ProfileRow> Framed() const { return framed_; }
  // The page shows another profile: the frame stays on its row while that
  // still holds a value, and goes to the first that does otherwise.
  void Follow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Frame(std::optional<ProfileRow> row);

  QWidget* page_;
  FocusRing* ring_;
  std::function<const TInfo14*()> shown_;
  std::function<void(ProfileRow)> activate_;
  std::optional<ProfileRow> framed_;
};

}  // namespace mt
