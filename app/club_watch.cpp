#include "app/club_watch.h"

#include <algorithm>

#include "club/results_answers.h"
#include "club/stats_board.h"
#include "lang/apply_language.h"
#include "util/cp1251.h"

namespace mt {
namespace {

QString Shown(const std::string& cp1251) { return QString::fromStdString(Cp1251ToUtf8(cp1251)); }

BoardValue FigureValue(std::int64_t figure, QString hint) {
  const BoardFigure shown = ShortFigure(figure);
  return {shown.digits, shown.suffix, std::move(hint), {}};
}

// The board's value before any figure: "00", with the hint saying why.
BoardValue NoFigure(QString hint) { return {"00", 0, std::move(hint), {}}; }

// Items 3-5: the first line of a score table.
BoardValue BestPlayerValue(const std::optional<std::string>& answer, int table, QString hint) {
  if (!answer) return NoFigure(hint + QStringLiteral("NO CONNECT"));
  const std::vector<TZorRecord> lines = ParseScoreList(*answer, table);
  if (lines.empty() || lines.front().nick == "#") return NoFigure(hint + QText(msg::NoClub));
  BoardValue value = FigureValue(lines.front().score, hint + Shown(lines.front().nick));
  value.countryCode = lines.front().country;
  return value;
}

}  // namespace

ClubWatch::ClubWatch(AsyncClubPoster& requests, const std::string& programFolder, ClubWatchHooks hooks)
    : requests_(requests),
      hooks_(std::move(hooks)),
      chatPath_(FileAboveProgram(programFolder, kChatFileName)),
      newsPath_(FileAboveProgram(programFolder, kNewsFileName)),
      recordsScript_(kRecordsScriptPath),
      statsScript_(kStatsScriptPath) {}

void ClubWatch::SetScripts(std::string recordsScript, std::string statsScript) {
  recordsScript_ = std::move(recordsScript);
  statsScript_ = std::move(statsScript);
}

void ClubWatch::CheckNews() {
  if (newsAsked_) return;
  newsAsked_ = true;
  requests_.Get(kNewsPagePath, [this](std::optional<std::string> page) {
    newsAsked_ = false;
    newsNumber_ = page ? NewsNumberInPage(*page) : 0;
    const bool waiting = newsNumber_ > ReadNewsFile(newsPath_);
    if (waiting == newsWaiting_) return;
    newsWaiting_ = waiting;
    if (hooks_.sirensChanged) hooks_.sirensChanged();
  });
}

void ClubWatch::CheckChat() {
  if (chatAsked_) return;
  chatAsked_ = true;
  chat_.seen = ReadChatFile(chatPath_);
  requests_.Post(recordsScript_, ScoreListForm(kChatTable), [this](std::optional<std::string> answer) {
    chatAsked_ = false;
    const std::vector<TZorRecord> list = answer ? ParseScoreList(*answer, kChatTable) : std::vector<TZorRecord>{};
    chat_.newest = list.empty() ? 0 : list.front().score;
    const bool waiting = chat_.newest > chat_.seen.lastSeen;
    const bool changed = waiting != chatWaiting_;
    chatWaiting_ = waiting;
    if (changed && hooks_.sirensChanged) hooks_.sirensChanged();
    if (waiting && hooks_.chatArrived) hooks_.chatArrived();
  });
}

void ClubWatch::Tick(bool menuShowing) {
  const PollsDue due = PollTick(counters_, newsWaiting_, chatWaiting_, menuShowing);
  if (due.news) CheckNews();
  if (due.chat) CheckChat();
}

void ClubWatch::NewsOpened() {
  SaveNewsFile(newsPath_, newsNumber_);
  newsWaiting_ = false;
}

void ClubWatch::ChatOpened() {
  // A check that failed knows no newest message; what was seen stays seen.
  ChatFile file = ChatFileOf(chat_);
  file.lastSeen = std::max(file.lastSeen, chat_.seen.lastSeen);
  SaveChatFile(chatPath_, file);
  chatWaiting_ = false;
}

void ClubWatch::FetchBoardItem(int item, const ClubSession& club) {
  if (item == 6 && !LoggedIn(club)) item = 7;
  auto show = [this, item](BoardValue value) {
    if (hooks_.boardValue) hooks_.boardValue(item, value);
  };
  switch (item) {
    case 1:
    case 2:
      requests_.Post(statsScript_, StatsForm(), [item, show](std::optional<std::string> answer) {
        const QString hint = item == 1 ? QText(msg::DynamicIQForWindowsPercent) : QText(msg::GamesPlayedWithPCClub);
        const auto stats = answer ? ParseStats(*answer) : std::nullopt;
        if (!stats) return show(NoFigure(hint + QStringLiteral(": NO CONNECT")));
        show(FigureValue(item == 1 ? DynamicIq(stats->statX[2], stats->statX[3]) : stats->statX[0], hint));
      });
      return;
    case 3:
    case 4:
    case 5: {
      const int table = item == 3 ? kWindowsTable : item == 4 ? kAndroidTable : kAccountTable;
      const QString hint = item == 3   ? QText(msg::BestWindowsPlayer)
                           : item == 4 ? QText(msg::BestAndroidPlayer)
                                       : QText(msg::TheBestPlayerOfGamesFrom);
      requests_.Post(recordsScript_, ScoreListForm(table), [table, hint, show](std::optional<std::string> answer) {
        show(BestPlayerValue(answer, table, hint));
      });
      return;
    }
    case 6:
      requests_.Post(kAccountScriptPath, BalanceForm(club.member.nick), [show](std::optional<std::string> answer) {
        const QString hint = QText(msg::Zors);
        const auto zors = answer ? ParseBalance(*answer) : std::nullopt;
        show(zors ? FigureValue(*zors, hint) : NoFigure(hint + QStringLiteral(": NO CONNECT")));
      });
      return;
    default:
      requests_.Post(kAccountScriptPath, MemberCountForm(), [show](std::optional<std::string> answer) {
        const QString hint = QText(msg::ClubMembers);
        const auto members = answer ? LastNumber(*answer) : std::nullopt;
        show(members ? FigureValue(*members, hint) : NoFigure(hint + QStringLiteral(" NO CONNECT")));
      });
      return;
  }
}

}  // namespace mt
