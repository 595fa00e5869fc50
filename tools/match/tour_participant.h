#pragma once
// One seat of a tournament table without a window: its moves are the
// computer's own choice, made through the same clicks, tick and table
// connection as the window's, so that whole tournament games can be played
// against the game server from the command line.

#include <cstdint>
#include <string>

#include "core/match.h"
#include "netplay/online_table.h"
#include "opponents/greedy_computer.h"
#include "tools/match/match_play.h"

namespace mt {

class TourParticipant : public TableEffects, public net::OnlineTableEvents {
 public:
  TourParticipant(net::Wire& wire, int seat, const std::string& token, const std::string& nick);

  net::WireListener& Listener() { return session_; }
  // Leaves the table before the game (the lobby's "disA").
  void Leave() { session_.Leave(); }
  // Plays on until nothing moves without news from the server.
  void Step();

  bool Finished() const { return finished_; }
  bool Failed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }
  bool GameBegun() const { return session_.GameBegun(); }
  int Seat() const { return session_.Seat(); }
  const Match& Game() const { return match_; }
  // "points=a/b/c results=x/y/z" in tournament seat order, the same on the
  // three seats of one game.
  std::string ClosingLine() const;

  // TableEffects
  void SendMove(const MoveRecord& move) override;
  void ShowNoMove(int) override { ++changes_; }
  void DealScored(const SeatPoints& points) override;
  void RepaintHand(int) override { ++changes_; }
  void RepaintTable() override { ++changes_; }
  void MarkSlot(int, bool) override { ++changes_; }
  void ButtonsChanged() override { ++changes_; }

  // OnlineTableEvents
  void GameBegins() override;
  void GameOverArrived() override;
  void SeatLeft(int seat) override;
  void SeatTimedOut(int seat) override;
  void ConnectionLost() override;
  void ConnectionFailed() override;

 private:
  void StepOnce();
  void Finish(std::string failure);
  // `what` ended the game, with the fault this seat found, if any.
  std::string WithFault(std::string what) const;

  DealRandom random_{1};
  GreedyComputer computer_;
  Match match_;
  net::OnlineTableSession session_;
  std::string nick_;
  PerSeat<long> points_{};  // local seats
  std::uint64_t changes_ = 0;
  bool finished_ = false;
  std::string failure_;
};

}  // namespace mt
