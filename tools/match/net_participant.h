#pragma once
// One machine of a network game without a window: its own seat is played by
// the computer through clicks, the same tick and the same session as the
// window's, so whole games between machines can be played and compared.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/match.h"
#include "netplay/machine_session.h"
#include "opponents/seat_computers.h"
#include "tools/match/match_play.h"

namespace mt {

struct NetPlayOptions {
  std::string name = "Mr.X";
  // The host's: the deals of the game, the shuffle and the rule.
  int deals = 20;
  std::uint64_t seed = 1;
  bool figuresHavePoints = false;
  // This machine's seats: its own (3) and, on a host with one client, its computer's.
  SeatStrengths strengths{};
};

class NetParticipant : public TableEffects, public net::SessionEvents {
 public:
  enum class Role { Host, Client };
  NetParticipant(Role role, net::Wire& wire, const NetPlayOptions& options);

  // Where the wire hands what arrives.
  net::WireListener& Listener();
  // Host: the game begins with the clients seated now.
  bool CanStart() const;
  int SeatedClients() const;
  void StartGame();
  // Host: a seat waited for its player long enough.
  void RejoinTimeUp(int seat);
  // Plays on until nothing moves without news from the other machines.
  void Step();
  // One pass of the game's loop: a move of each kind this machine makes.
  void StepOnce();

  bool Finished() const { return finished_; }
  bool Failed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }
  // Seat order 1, 2, 3: the host's seat first.
  const MatchTally& Tally() const { return tally_; }
  PerSeat<SeatTally> SeatsInSeatOrder() const;
  // "deals=N points=a/b/c blocked=K", the same on every machine of one game.
  std::string ClosingLine() const;
  // Chat lines and what happened to the seats, in order.
  const std::vector<std::string>& Log() const { return log_; }
  // Seats waiting for their players to come back (host).
  const std::vector<int>& AwaySeats() const { return away_; }
  int OwnSeat() const;
  const Match& Game() const { return match_; }

  // TableEffects
  void SendMove(const MoveRecord& move) override;
  void SendDeal(const DealState& deal) override;
  void ShowNoMove(int seat) override;
  void DealScored(const SeatPoints& points) override;
  void RepaintHand(int) override { ++changes_; }
  void RepaintTable() override { ++changes_; }
  void MarkSlot(int, bool) override { ++changes_; }
  void ButtonsChanged() override { ++changes_; }

  // SessionEvents
  void TableChanged() override;
  void ChatArrived(const net::ChatLine& line) override;
  void SeatAway(int seat) override;
  void SeatBack(int seat) override;
  void GameBroken(const net::Breakage& breakage) override;
  void HostClosed() override;

 private:
  void Finish(std::string failure);

  Role role_;
  NetPlayOptions options_;
  DealRandom random_;
  SeatComputers computers_;
  Match match_;
  net::MachineSession session_;
  MatchTally tally_;
  std::uint64_t changes_ = 0;
  bool started_ = false;
  bool finished_ = false;
  std::string failure_;
  std::vector<std::string> log_;
  std::vector<int> away_;
};

}  // namespace mt
