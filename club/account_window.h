#pragma once
// The club's account window: six pages on the player's account, his
// results, the club's top ten, his Zors, his profile and the President's.
// What it shows is the ClubSession; every button changes the session
// through its plain functions and then the pages are drawn again.

#include <QDialog>
#include <QUrl>
#include <array>
#include <string>

#include "club/club_session.h"
#include "settings/options.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace mt {

class PagePicture;
class ProfileRowKeys;
enum class ProfileRow;
class TZorCardsButton;
struct ClubLook;

inline constexpr QSize kAccountWindowSize(740, 520);
inline constexpr int kAccountPages = 6;

class TFAcc1 : public QDialog {
 public:
  // `accountFile` is where "Save" keeps the member for the log-in at
  // start-up; `paymentPage` the refill's page in the browser.
  TFAcc1(ClubSession& session, ClubPoster& poster, std::string accountFile, QUrl paymentPage,
         const DesignOptions& design, QWidget* parent = nullptr);
  ~TFAcc1() override;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void MakeAccountPage(QWidget* page);
  void MakeResultsPage(QWidget* page);
  void MakeTopTenPage(QWidget* page);
  void MakeZorsPage(QWidget* page);
  void MakeAboutPage(QWidget* page);
  void MakePresidentPage(QWidget* page);
  void Relabel();
  // Brings every control and page picture in line with the session.
  void Refresh();
  void RefreshControls();
  void PaintAccountPage();
  void PaintResultsPage();
  void PaintTopTenPage();
  void PaintZorsPage();
  void PaintAboutPage();
  void PaintPresidentPage();
  // A member's photo and profile rows under `heading`; `without` in their
  // place when there is no profile to show.
  void PaintProfilePage(PagePicture* target, const TInfo14* info, const std::string& photo, const QString& heading,
                        const QString& without);
  void PaintStateMarks();
  // The page's picture starts from the window's backdrop under it.
  QImage PageGround(const PagePicture* picture) const;

  // What the page's entries hold, into the session while logged out.
  void TakeEntries();
  void ChooseRegion(int index);
  void ChooseCountry(int index);
  void CreateAccount();
  void LogInOrOut();
  void Refill();
  void Transfer();
  void EditProfile();
  // Copies the row's value, or opens it when it is an address.
  void UsePresidentRow(ProfileRow row);
  void Notice(Message message);

  ClubSession& session_;
  ClubPoster& poster_;
  std::string accountFile_;
  QUrl paymentPage_;
  DesignOptions design_;
  std::unique_ptr<ClubLook> look_;
  // While the controls are set from the session, their signals change nothing.
  bool refreshing_ = false;

  QTabWidget* pages_;  // `PageControl1`
  QLabel* star_;       // the animated star of the state
  // `My account`
  PagePicture* accountPicture_;
  QLabel* accountInfo_;
  std::array<QLabel*, 4> fieldLabels_{};  // nick, city, password, e-mail
  QLineEdit *nick_, *password_, *country_, *city_, *eMail_, *date_;  // `Edit1`-`Edit6`
  QLabel *countryLabel_, *sexLabel_, *dateLabel_, *members_;
  QComboBox *region_, *countries_, *sex_;  // `ComboBox1`-`ComboBox3`
  QCheckBox *hidePassword_, *globalRating_;  // `CheckBox1`, `CheckBox2`
  TZorCardsButton *create_, *logIn_, *save_, *delete_;  // `Button1`-`Button4`
  // `My results`, `Top 10`
  PagePicture *resultsPicture_, *topTenPicture_;
  TZorCardsButton *refreshResults_, *refreshTopTen_;  // `ButtonRef2`, `ButtonRef3`
  // `Zors`
  PagePicture* zorsPicture_;
  TZorCardsButton *refreshBalance_, *refill_, *transfer_;  // `ButtonRef4`, `ButtonZorsAddMe`, `ButtonZorsAddUs`
  QLabel *toLabel_, *amountLabel_;
  QLineEdit* to_;       // `EditZorsAddUs`
  QSpinBox* amount_;    // `SpinZorsAddUs`
  // `About me`, `President`
  PagePicture *aboutPicture_, *presidentPicture_;
  ProfileRowKeys* presidentRows_ = nullptr;
  TZorCardsButton* editProfile_;  // `ButtonAva1`
};

// Reads what the window shows and opens it modally.
void ShowAccountWindow(ClubSession& session, ClubPoster& poster, const std::string& accountFile,
                       const QUrl& paymentPage, const DesignOptions& design, QWidget* parent = nullptr);

}  // namespace mt
