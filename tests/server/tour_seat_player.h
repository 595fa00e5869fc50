#pragma once
// A tournament seat without a window, for the game server's tests and
// benchmark: it lays out the deal the server sends and applies the moves it
// relays with the game core, as the program does, and plays its own seat by
// the computer's choice through the player's clicks. Records in, records
// out; the sockets are someone else's.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/match.h"
#include "netplay/chat.h"
#include "netplay/online_records.h"

namespace mt::club::test {

class TourSeatPlayer : public TableEffects {
 public:
  explicit TourSeatPlayer(int seat);
  TourSeatPlayer(const TourSeatPlayer&) = delete;
  TourSeatPlayer& operator=(const TourSeatPlayer&) = delete;

  int Seat() const { return seat_; }
  // A whole record from the server.
  void Take(net::RecordKind kind, std::string_view bytes);
  // What this seat sends now: the begin (seat 1) and its whole move when it
  // is to move; nothing while it waits for the others.
  std::vector<std::string> Play();
  // Seat 1's results record once the deal is scored; nothing before or for
  // the other seats.
  std::optional<std::string> ResultsRecord() const;

  bool Dealt() const { return dealt_; }
  bool Scored() const { return scored_; }
  bool GameOver() const { return gameOver_; }
  int AbortedSeat() const { return abortedSeat_; }
  int TimedOutSeat() const { return timedOutSeat_; }
  // Whatever ended this seat's game: the end, an abort or a time-up.
  bool Ended() const { return gameOver_ || abortedSeat_ != 0 || timedOutSeat_ != 0; }
  const std::vector<net::ChatLine>& ChatLines() const { return chat_; }
  // A record the core refused or that could not be read; empty when none.
  const std::string& Fault() const { return fault_; }
  // Each seat's result as this seat computes it, once the deal is scored.
  net::OnlineResults Results() const;
  // The number of records of the deal this seat has applied or made.
  int Moves() const { return moves_; }

  void SendMove(const MoveRecord& move) override;
  void MoveRefused(const MoveRecord& move) override;
  void DealScored(const SeatPoints& points) override;

 private:
  int seat_;
  Match match_;
  std::vector<std::string> outbox_;
  SeatPoints points_{};  // local seats
  bool dealt_ = false, scored_ = false, gameOver_ = false;
  int abortedSeat_ = 0, timedOutSeat_ = 0, moves_ = 0;
  std::vector<net::ChatLine> chat_;
  std::string fault_;
};

}  // namespace mt::club::test
