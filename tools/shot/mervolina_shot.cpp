// mervolina-shot: renders the main window offscreen to a PNG, for the
// documentation and for looking at changes.
//   mervolina-shot --size N (1-5) --seed S --moves K --out FILE.png
// K moves are played first (seat 3 by the computer's choice); 0 shows the
// opening position.

#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <limits>

#include "app/main_window.h"
#include "core/turn.h"
#include "platform/fonts.h"
#include "presentation/resource_library.h"
#include "tools/cli/command_line.h"
#include "tools/match/match_play.h"

namespace {

int CardsInHands(const mt::DealState& deal) { return deal.HandCount[1] + deal.HandCount[2] + deal.HandCount[3]; }

}  // namespace

int main(int argc, char** argv) {
  int size = 1, moves = 0;
  unsigned long long seed = 1;
  QString out;
  mt::CommandLine args(argc, argv);
  while (const auto flag = args.NextFlag()) {
    if (*flag == "--size") {
      if (const auto value = args.Number(1, 5)) size = static_cast<int>(*value);
    } else if (*flag == "--seed") {
      if (const auto value = args.Number(1, std::numeric_limits<unsigned long long>::max())) seed = *value;
    } else if (*flag == "--moves") {
      if (const auto value = args.Number(0, 100)) moves = static_cast<int>(*value);
    } else if (*flag == "--out") {
      if (const auto value = args.Text()) out = QString::fromLocal8Bit(value->c_str());
    } else {
      args.Unknown();
    }
  }
  if (!args.Failed() && out.isEmpty()) std::fprintf(stderr, "mervolina-shot: --out is missing\n");
  if (args.Failed()) std::fprintf(stderr, "mervolina-shot: %s\n", args.Error().c_str());
  if (args.Failed() || out.isEmpty()) {
    std::fprintf(stderr, "usage: mervolina-shot --size N (1-5) --seed S --moves K --out FILE.png\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  mt::InitProgramResources();
  mt::InstallFontSubstitutes();
  // The computer's pauses pass at once on a clock of the tool's own.
  mt::ManualClock clock;
  mt::SetProgramClock(&clock);
  mt::TForm1 window(size, seed);
  window.SetSoundOn(false);
  window.SetFlyCards(false);
  window.show();
  window.StartGame("Mr.X");
  mt::Match& match = window.Game();
  if (moves > 0) mt::PressAction(match);
  for (int played = 0, guard = 0; played < moves && !match.deal.DealOver && guard < 500; ++guard) {
    const int before = CardsInHands(match.deal);
    if (match.deal.SeatToMove == mt::kPlayerSeat) mt::PlayerTurn(match);
    if (CardsInHands(match.deal) == before) mt::Tick(match);
    if (CardsInHands(match.deal) < before) ++played;
  }
  app.processEvents();
  if (!window.grab().save(out, "PNG")) {
    std::fprintf(stderr, "mervolina-shot: cannot write %s\n", qPrintable(out));
    return 1;
  }
  return 0;
}
