#pragma once
// The chat window "Zor Games Chat": the ten latest messages of the club's
// chat and a field to send one under the passport. After a message or a
// refresh the next one waits for the window's timer.

#include <QDialog>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "club/chat_board.h"
#include "platform/clock.h"
#include "settings/options.h"

class QCheckBox;
class QLineEdit;

namespace mt {

class PagePicture;
class TZorCardsButton;
struct ClubLook;

inline constexpr QSize kChatWindowSize(720, 680);
// How often the window lets the next message or refresh through.
inline constexpr int kChatTimerMs = 15'000;

class TFormChat : public QDialog {
 public:
  // `script`: the records script; `chatFile`: where the chat file is kept.
  // The window keeps `chat` up to date (the newest message read, the last
  // seen when it closes, the two options); the passport of `options` may be
  // edited here.
  TFormChat(ClubPoster& poster, std::string script, const ClubSession& session, Options& options, ChatState& chat,
            std::string chatFile, QWidget* parent = nullptr);
  ~TFormChat() override;

  // The rows as last painted; nothing when the list could not be read.
  const std::optional<std::vector<ChatBoardRow>>& Rows() const { return rows_; }

  // Closing in any way: the newest message counts as seen.
  void done(int result) override;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Relabel();
  // Reads the list and paints it.
  void ReadList();
  // Paints the list as last read, with the marks of the last seen.
  void PaintRows();
  void Send();
  void Refresh();
  void Tick();
  void EnableField();
  void ChooseOrder(bool atBottom);
  void EditPassport();
  void SaveChat();

  ClubPoster& poster_;
  std::string script_;
  const ClubSession& session_;
  Options& options_;
  ChatState& chat_;
  std::string chatFile_;
  std::optional<std::vector<TZorRecord>> messages_;  // as last read
  std::optional<std::vector<ChatBoardRow>> rows_;
  std::unique_ptr<ClubLook> look_;
  PagePicture* board_;       // `ImageChat`
  QLineEdit* message_;       // `Edit1`
  TZorCardsButton* send_;    // `Button3`
  QWidget* refresh_;         // `Image3`
  QCheckBox* atBottom_;      // `CheckBox1`
  QCheckBox* autoOpen_;      // `CheckBox2`
  TZorCardsButton* passport_;  // `Button2`
  TZorCardsButton* close_;     // `Button1`
  ClockTimer timer_;         // `Timer1`
};

}  // namespace mt
