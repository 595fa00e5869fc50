#pragma once
// The "Please, wait..." dialog of a game between machines: the host waits in
// it for the others to join and starts with whoever came, a client waits for
// the host to take him in. The sockets stay with the caller, which reports
// what happens to them here.

#include <QDialog>
#include <array>
#include <functional>

#include "lang/language.h"
#include "platform/clock.h"
#include "settings/options.h"

class QLabel;

namespace mt {

class TZorCardsButton;

enum class WaitRole { Host, Client };

class TFormWait : public QDialog {
  Q_OBJECT

 public:
  explicit TFormWait(const DesignOptions& design, QWidget* parent = nullptr);

  // Asked every second while the dialog is open; true puts up "There are no
  // accessible games".
  std::function<bool()> connectFailed;
  // Called when the player gives up waiting (Cancel, Escape or closing the
  // window), before the dialog closes without acceptance.
  std::function<void()> cancelled;

  // Sets the dialog up for a new wait before it is shown: the role's status
  // line, nobody connected.
  void Prepare(WaitRole role);
  // One line for each client connected so far. With anyone there OK starts
  // the game and the wait can no longer be cancelled; back at none the
  // dialog is as Prepare left it, apart from its status line.
  void ShowConnected(int clients);
  // Closes the dialog accepted, as OK does: for a client the host took in.
  void Accept();

  // Escape and closing the window are Cancel, and do nothing while Cancel is
  // disabled.
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Tick();
  void Relabel();

  QLabel* status_;                  // `Label1`
  std::array<QLabel*, 3> players_;  // `Label2`-`Label4`, the second to the fourth player
  TZorCardsButton* ok_;             // `Button1`
  TZorCardsButton* cancel_;         // `Button2`
  ClockTimer timer_;                // `Timer1`
  Message statusText_{};
};

}  // namespace mt
