// A move record from another machine, from its 8 bytes to the deal: cut from
// the connection's stream, decoded, checked by the rules and applied. The
// position has a capture under way for a seat played elsewhere, so marking
// table slot 1 is legal every time (it toggles). The baseline reads the
// same record the plain way the receiving text is often written: the read
// appended to a text, the record and its fields taken out as string copies,
// the digits read with std::stoi, the rest copied on.

#include <benchmark/benchmark.h>

#include <string>

#include "core/match.h"
#include "core/received_move.h"
#include "netplay/move_record.h"
#include "netplay/record_splitter.h"
#include "opponents/greedy_computer.h"

namespace {

using mt::Card;
using mt::MoveRecord;

const std::string kMark = "hsell1#1";

// A client in seat 2 with one client at the table: local seat 1 is the
// host's computer, whose capture is under way with the ten of diamonds.
struct Position {
  Position() {
    match.kind.NetGame = true;
    match.kind.Role = mt::NetRole::SecondParticipant;
    match.computers.fill(&computer);
    match.effects = &effects;
    mt::AssignSeats(match);
    mt::DealState& deal = match.deal;
    for (int seat = 1; seat <= mt::kSeatRows; ++seat) mt::ClearHand(deal, seat);
    mt::ClearTable(deal);
    const Card table[] = {Card{'3', mt::kClubs}, Card{'7', mt::kHearts}, Card{'9', mt::kSpades}};
    for (int slot = 1; slot <= 3; ++slot) {
      deal.Table[slot] = table[slot - 1];
      deal.TableOrder[slot] = static_cast<std::uint8_t>(mt::OrderValue(table[slot - 1]));
      deal.TableValue[slot] = static_cast<std::uint8_t>(mt::FaceValue(table[slot - 1]));
    }
    deal.Table[mt::kPlaySlot] = mt::kTenOfDiamonds;
    deal.TableOrder[mt::kPlaySlot] = 9;
    deal.TableValue[mt::kPlaySlot] = 10;
    deal.SeatToMove = 1;
    deal.FirstSeat = 1;
    deal.Phase = mt::DealPhase::Playing;
    deal.GameRunning = true;
  }
  mt::GreedyComputer computer;
  mt::TableEffects effects;
  mt::Match match;
};

void Refuse(benchmark::State& state, const char* why) { state.SkipWithError(why); }

void ReceiveMark(benchmark::State& state) {
  Position position;
  mt::net::RecordSplitter splitter(mt::net::Sender::Host);
  for (auto _ : state) {
    splitter.Feed(kMark);
    const mt::net::Piece piece = splitter.Next();
    const mt::net::Decoded<mt::net::SeatMove> move = mt::net::DecodeMove(piece.bytes);
    if (!move || mt::ReceiveMove(position.match, move->move) != mt::Receipt::Applied)
      return Refuse(state, "the mark was not applied");
    benchmark::DoNotOptimize(position.match.deal.Selection);
  }
}

// The record as the plain reading takes it apart.
MoveRecord NaiveMove(const std::string& record) {
  const std::string head = record.substr(0, 6);
  if (head == "hbegin") return {MoveRecord::Kind::Begin, 0, 0};
  if (record.substr(0, 5) == "htake") return {MoveRecord::Kind::Take, 0, 0};
  if (record.substr(0, 5) == "hputs")
    return {MoveRecord::Kind::Put, std::stoi(record.substr(5, 1)), std::stoi(record.substr(6, 1))};
  return {MoveRecord::Kind::Mark, 0, std::stoi(record.substr(5, 1))};
}

void ReceiveMarkBaseline(benchmark::State& state) {
  Position position;
  std::string text;
  for (auto _ : state) {
    text += kMark;
    while (text.size() >= 8 && text[0] == 'h') {
      const std::string record = text.substr(0, 8);
      const int seat = std::stoi(record.substr(7, 1));
      benchmark::DoNotOptimize(seat);
      if (mt::ReceiveMove(position.match, NaiveMove(record)) != mt::Receipt::Applied)
        return Refuse(state, "the mark was not applied");
      text = text.substr(8);
    }
    benchmark::DoNotOptimize(position.match.deal.Selection);
  }
}

}  // namespace

BENCHMARK(ReceiveMark)->Name("ReceiveMove");
BENCHMARK(ReceiveMarkBaseline)->Name("ReceiveMove/baseline");
