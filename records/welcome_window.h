#pragma once
// The welcome dialog "Welcome!" that opens every game: a member of the
// player list types his password, a new player his name and a password
// twice; the name change asks for a new name and password the same way. For
// a game between machines the dialog also takes the role of this machine,
// the server's address and port, and can list the machine's own addresses
// for the others to join.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/player_list.h"
#include "records/welcome.h"
#include "settings/options.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace mt {

class TZorCardsButton;

// The dialog's height for a game on this machine and between machines.
inline constexpr int kWelcomeLocalHeight = 295;
inline constexpr int kWelcomeNetHeight = 455;

// The machine's addresses for "To receive the IP-addresses", with their
// hints, before the loop address is added.
using AddressSource = std::function<std::vector<AddressBox>()>;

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

  // Where "To receive the IP-addresses" gets the addresses; without a
  // source it shows the loop address alone.
  void SetAddressSource(AddressSource source) { addressSource_ = std::move(source); }
  // What "?" opens; the button is disabled without it.
  void SetRouterHelp(std::function<void()> help);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void MakeNetworkControls();
  void LayOutNetworkControls();
  void Relabel();
  void ChooseRole(NetRole role);
  void FilterNetField(QLineEdit* field, NetField kind, QString& kept);
  void ShowOwnAddresses();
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

  // Made in both modes; shown only in network mode.
  QGroupBox* roles_;                                    // `RadioGroup1`
  std::array<QRadioButton*, 2> roleItems_;              // host, client
  QLabel* ipLabel_;                                     // `Label5`
  QLineEdit* ip_;                                       // `Edit4`
  QLabel* portLabel_;                                   // `Label6`
  QLineEdit* port_;                                     // `Edit5`
  QLabel* dealsLabel_;                                  // `Label7`
  QSpinBox* deals_;                                     // `SpinEdit1`
  TZorCardsButton* ownAddresses_;                       // `Button3`
  TZorCardsButton* routerHelp_;                         // `Button4`
  std::array<QLineEdit*, kAddressBoxes> addressBoxes_;  // `EditIP1`-`EditIP6`
  NetRole role_ = NetRole::Host;
  // The last text of each network field that passed its filter.
  QString keptIp_;
  QString keptPort_;
  AddressSource addressSource_;
  std::function<void()> help_;
};

// Opens the welcome dialog modally on the player list at
// `playerListPath`. The accepted player, or nothing when the dialog was
// cancelled; OK keeps the name it got past in `options.lastName`, even when
// a later check sent the player back. A member's slot whose list cannot be
// read, or whose line is free, opens nothing and says why in `error`. With
// `options.general.netGame` on, a player who is not changing his name also
// sets up the network game, and its accepted port (and a client's server
// address) become `options.network`. The own addresses come from the
// machine's interfaces and the club server.
std::optional<WelcomeResult> ShowWelcome(const WelcomeRequest& request, const std::string& playerListPath,
                                         Options& options, QWidget* parent = nullptr, std::string* error = nullptr);

}  // namespace mt
