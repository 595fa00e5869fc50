#pragma once
// The passport dialog "Passport": the nick, country, city and sex under
// which world results and chat messages are sent. It edits the passport of
// the options in place; the nick and city are kept only while both pass.

#include <QDialog>
#include <memory>

#include "settings/options.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace mt {

class TZorCardsButton;
struct ClubLook;

inline constexpr QSize kPassportWindowSize(420, 340);

class TFormServerInfo : public QDialog {
 public:
  TFormServerInfo(WorldTopTen& passport, const DesignOptions& design, QWidget* parent = nullptr);
  ~TFormServerInfo() override;

  // Closing in any way waits until neither nick nor city is red; until then
  // the focus goes to the red field, the nick first.
  void done(int result) override;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Relabel();
  void Recheck();
  void ChooseRegion(int index);
  void ChooseCountry(int index);

  WorldTopTen& passport_;
  std::unique_ptr<ClubLook> look_;
  // While the pickers are filled, their signals change nothing.
  bool filling_ = false;
  QLabel *nickLabel_, *countryLabel_, *cityLabel_, *sexLabel_;
  QLineEdit *nick_, *city_;                  // `Edit1`, `Edit2`
  QComboBox *region_, *countries_, *sex_;    // `ComboBox1`-`ComboBox3`
  TZorCardsButton* ok_;                      // `Button1`
};

}  // namespace mt
