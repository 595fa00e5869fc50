#pragma once
// The welcome dialog "Welcome!" that opens every game: a member of the
// player list types his password, a new player his name and a password
// twice; the name change asks for a new name and password the same way.

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "records/player_list.h"
#include "records/welcome.h"
#include "settings/options.h"

class QLabel;
class QLineEdit;

namespace mt {

class TZorCardsButton;

// The dialog's height for a game on this machine.
inline constexpr int kWelcomeLocalHeight = 295;

class TFormPassword : public QDialog {
  Q_OBJECT

 public:
  // `list` is the player list the password and the names are checked
  // against (all lines free when there is none yet); `lastName` the last
  // used name, code page 1251.
  TFormPassword(const WelcomeRequest& request, const PlayerList& list, const std::string& lastName,
                const DesignOptions& design, QWidget* parent = nullptr);

  // Set once OK accepted the dialog.
  const std::optional<WelcomeResult>& Result() const { return result_; }
  // The last used name as OK left it (code page 1251); empty while no OK
  // got past the name.
  const std::string& LastName() const { return lastName_; }

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Relabel();
  void TryAccept();
  void ShowFault();

  WelcomeRequest request_;
  PlayerList list_;
  std::string lastName_;
  std::optional<WelcomeFault> fault_;
  std::optional<WelcomeResult> result_;
  // `Label1`-`Label3` above `Edit1` name, `Edit2` password, `Edit3` repetition.
  std::array<QLabel*, 3> labels_;
  std::array<QLineEdit*, 3> edits_;
  QLabel* status_;  // `Label4`
  TZorCardsButton* ok_;
  TZorCardsButton* cancel_;
};

// Opens the welcome dialog modally on the player list at
// `playerListPath`. The accepted player, or nothing when the dialog was
// cancelled; OK keeps the name it got past in `options.lastName`, even when
// a later check sent the player back. A member's slot whose list cannot be
// read, or whose line is free, opens nothing and says why in `error`.
std::optional<WelcomeResult> ShowWelcome(const WelcomeRequest& request, const std::string& playerListPath,
                                         Options& options, QWidget* parent = nullptr, std::string* error = nullptr);

}  // namespace mt
