#pragma once
// The game server's own copy of a table's deal. The server deals it with the
// game core and lays it out exactly the way a tournament client lays out the
// deal it receives, then applies each move it accepts, so that it always
// knows whose move is next, whether a move is legal and what the deal is
// worth, without trusting any client.

#include <string>

#include "core/match.h"
#include "netplay/move_record.h"
#include "netplay/online_records.h"

namespace mt::club {

class TourReplay {
 public:
  TourReplay();
  TourReplay(const TourReplay&) = delete;
  TourReplay& operator=(const TourReplay&) = delete;

  // Shuffles a new deal from `random` and lays it out; the deal record the
  // three seats receive.
  std::string Deal(DealRandom& random);
  // The tournament seat whose move comes next: seat 1 begins, then the seat
  // to move; 0 while there is no deal or it is over.
  int SenderOfNextMove() const;
  // Applies the move of the seat that sends next when the rules allow it;
  // false, and nothing changed, otherwise.
  bool Apply(const MoveRecord& move);
  bool Over() const { return scores_.scored; }
  // Each seat's result once the deal is over.
  net::OnlineResults Results() const;

 private:
  class Scores : public TableEffects {
   public:
    void DealScored(const SeatPoints& points) override;
    SeatPoints points{};
    bool scored = false;
  };

  Match match_;
  Scores scores_;
};

}  // namespace mt::club
