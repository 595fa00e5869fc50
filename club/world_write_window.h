#pragma once
// The window that sends a completed cycle's score to the world table of
// this platform under the passport, and shows the place it took.

#include <QDialog>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "club/account_requests.h"
#include "settings/options.h"

namespace mt {

class TZorCardsButton;
struct ClubLook;

inline constexpr QSize kWorldWriteWindowSize(460, 340);

class TFormServerWrite : public QDialog {
 public:
  // `script`: the records script; `gameToken` names the game, so that a
  // second send of it gives the same place and no second record. The
  // passport of `options` may be edited here.
  TFormServerWrite(ClubPoster& poster, std::string script, Options& options, std::int64_t score,
                   std::string gameToken, QWidget* parent = nullptr);
  ~TFormServerWrite() override;

  // The place the score took, once the club said it.
  std::optional<std::int64_t> Place() const { return place_; }

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Relabel();
  void Refresh();
  void Send();
  void EditPassport();

  ClubPoster& poster_;
  std::string script_;
  Options& options_;
  std::int64_t score_;
  std::string gameToken_;
  std::optional<std::int64_t> place_;
  std::unique_ptr<ClubLook> look_;
  TZorCardsButton* send_;      // `Button3`
  TZorCardsButton* passport_;  // `Button2`
  TZorCardsButton* close_;     // `Button1`
};

}  // namespace mt
