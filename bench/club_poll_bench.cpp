// What the menu's watch over the club costs the window's thread: a polling
// tick at which both checks fall due (the news and the chat), and the
// statistics board's figure of the minute, each sent and answered by the
// club server named in MERVOLINA_BENCH_CLUB (scripts/bench starts one). The
// time that counts is the thread's CPU time; the wait for the club is spent
// asleep. Baseline in the same run: one animation step of the menu, which
// the window does every 20 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <cstdlib>

#include "app/club_watch.h"
#include "app/main_window.h"
#include "bench/bench_app.h"

namespace {

mt::TForm1& Window() {
  static mt::TForm1* window = [] {
    bench::StartOffscreenApp();
    static mt::Options options;
    options.general.windowSize = mt::WindowSize::Large;
    auto* w = new mt::TForm1(5, 3);
    w->SetSoundOn(false);
    w->UseOptions(options);
    w->show();
    w->LayoutMenu();
    QApplication::processEvents();
    return w;
  }();
  return *window;
}

// `board`: the board's figure instead of the two checks.
void ClubPoll(benchmark::State& state, bool board) {
  const char* club = std::getenv("MERVOLINA_BENCH_CLUB");
  if (!club) {
    state.SkipWithError("MERVOLINA_BENCH_CLUB names no club server");
    return;
  }
  // One poster and one watch for the run, as the window has.
  static mt::AsyncClubPoster requests{QString::fromLatin1(club)};
  static mt::ClubWatch watch = [] {
    mt::TForm1& window = Window();
    mt::ClubWatchHooks hooks;
    hooks.sirensChanged = [&window] { window.Menu().PaintSirens(false, false); };
    hooks.boardValue = [&window](int item, const mt::BoardValue& value) { window.Menu().ShowBoardValue(item, value); };
    // The chat and news files live above the program's folder, as they do
    // for a player.
    const QString program = QDir::tempPath() + "/mervolina-poll-bench/program/";
    QDir().mkpath(program);
    return mt::ClubWatch(requests, program.toStdString(), hooks);
  }();
  int item = 1;
  for (auto _ : state) {
    if (board) {
      watch.FetchBoardItem(item, {});
      item = item % 7 + 1;
    } else {
      watch.CheckNews();
      watch.CheckChat();
    }
    while (requests.Running() > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The window's event loop deletes the finished replies; this loop has
    // to ask for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void MenuTick(benchmark::State& state) {
  mt::TForm1& window = Window();
  int tick = 0;
  for (auto _ : state) {
    window.Menu().Tick(QDateTime(QDate(2026, 12, 13), QTime(21, 0).addMSecs(tick++ * 20)));
    QApplication::processEvents();
  }
}

const bool registered = [] {
  benchmark::RegisterBenchmark("club_poll", ClubPoll, false)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("club_board", ClubPoll, true)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("club_poll/baseline", MenuTick)->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
