// mervolina-shot: renders the main window offscreen to a PNG, for the
// documentation and for looking at changes.
//   mervolina-shot --size N (1-5) --seed S --moves K --out FILE.png
// K moves are played first (seat 3 by the computer's choice); 0 shows the
// opening position.

#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstring>

#include "app/main_window.h"
#include "core/turn.h"
#include "platform/fonts.h"
#include "presentation/resource_library.h"
#include "tools/match/match_play.h"

namespace {

int CardsInHands(const mt::DealState& deal) { return deal.HandCount[1] + deal.HandCount[2] + deal.HandCount[3]; }

}  // namespace

int main(int argc, char** argv) {
  int size = 1, moves = 0;
  unsigned long long seed = 1;
  QString out;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--size")) size = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (!std::strcmp(argv[i], "--moves")) moves = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--out")) out = QString::fromLocal8Bit(argv[i + 1]);
  }
  if (out.isEmpty() || size < 1 || size > 5 || moves < 0) {
    std::fprintf(stderr, "usage: mervolina-shot --size N --seed S --moves K --out FILE.png\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  mt::InitProgramResources();
  mt::InstallFontSubstitutes();
  // The computer's pauses pass at once on a clock of the tool's own.
  mt::ManualClock clock;
  mt::SetProgramClock(&clock);
  mt::TForm1 window(size, seed ? seed : 1);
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
  if (qEnvironmentVariableIsSet("SHOT_DEBUG"))
    std::fprintf(stderr, "seat %d chosen %d hands %d %d %d table9 %d\n", match.deal.SeatToMove, match.deal.ChosenHandCard,
                 match.deal.HandCount[1], match.deal.HandCount[2], match.deal.HandCount[3], (int)match.deal.Table[9].IsEmpty());
  return window.grab().save(out) ? 0 : 1;
}
