#pragma once
// The menu's watch over the club: the news and the chat, looked at again by
// the 10-second timer and raising the menu's sirens, and the statistics
// board's figures. Every request goes out on the asynchronous poster, so no
// paint and no tick ever waits for the club.

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "app/menu_scene.h"
#include "club/async_poster.h"
#include "club/chat_news_files.h"
#include "club/club_polls.h"
#include "club/club_session.h"

namespace mt {

struct ClubWatchHooks {
  // The news or chat siren went on or off.
  std::function<void()> sirensChanged;
  // A check found a chat message newer than the last one seen.
  std::function<void()> chatArrived;
  // The figure of a board item came.
  std::function<void(int item, const BoardValue& value)> boardValue;
};

class ClubWatch {
 public:
  // `programFolder` ends in '/': the chat and news files live above it.
  ClubWatch(AsyncClubPoster& requests, const std::string& programFolder, ClubWatchHooks hooks);

  // `recordsScript` and `statsScript`: paths below the club or whole
  // addresses.
  void SetScripts(std::string recordsScript, std::string statsScript);

  // `CheckNews`, `CheckChat`: the file read, the club asked; the siren
  // follows when the answer comes.
  void CheckNews();
  void CheckChat();
  // One tick of the 10-second timer.
  void Tick(bool menuShowing);

  bool NewsWaiting() const { return newsWaiting_; }
  bool ChatWaiting() const { return chatWaiting_; }
  std::int64_t ChatNewest() const { return chatNewest_; }
  ChatFile& Chat() { return chat_; }
  const std::string& ChatFilePath() const { return chatPath_; }

  // The news page was opened: its number is seen.
  void NewsOpened();
  // The chat window opens: what the club holds now counts as seen next time.
  void ChatOpened();

  // Asks for the figure of board item 1-7.
  void FetchBoardItem(int item, const ClubSession& club);

 private:
  AsyncClubPoster& requests_;
  ClubWatchHooks hooks_;
  std::string chatPath_, newsPath_;
  std::string recordsScript_, statsScript_;
  PollCounters counters_;
  bool newsWaiting_ = false, chatWaiting_ = false;
  bool newsAsked_ = false, chatAsked_ = false;
  std::int64_t newsNumber_ = 0;
  std::int64_t chatNewest_ = 0;
  ChatFile chat_;
};

}  // namespace mt
