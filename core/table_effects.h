#pragma once
// Everything a move causes outside the deal goes through this interface: the
// window paints, flies and plays sounds; the network layer sends records;
// tests and the match runner record or ignore. Every call defaults to doing
// nothing, so an implementation overrides only what it shows.

#include <array>
#include <string_view>

#include "core/card.h"
#include "core/deal_state.h"

namespace mt {

// The cards of one capture, in slot order, and the slots they lay in, as they
// fly off together.
struct TakenCards {
  std::array<Card, kPlaySlot> cards{};
  std::array<int, kPlaySlot> fromSlots{};
  int count = 0;
};

// Where a played card lay in its hand before it left: slot `slot` of a hand
// of `count` cards. The hand has already closed up when the card flies.
struct HandPlace {
  int slot = 0;
  int count = 0;
};

// Sound resources the rules play.
namespace sound {
inline constexpr std::string_view kShuffle = "WTasoKo";
inline constexpr std::string_view kCard = "WHodsDo";
inline constexpr std::string_view kDeckEmpty = "WKoloNo";
inline constexpr std::string_view kNoMove = "WPlMore";
inline constexpr std::string_view kDealWon = "WKoGutX";
inline constexpr std::string_view kDealDrawn = "WNichya";
inline constexpr std::string_view kDealLost = "WKoBadX";
}  // namespace sound

// A move as the peers receive it: put(hand slot, table slot), mark(slot),
// take, begin. The network layer frames it and adds its own seat digit.
struct MoveRecord {
  enum class Kind { Begin, Put, Mark, Take };
  Kind kind = Kind::Begin;
  int handSlot = 0;
  int tableSlot = 0;
  bool operator==(const MoveRecord&) const = default;
};

class TableEffects {
 public:
  virtual ~TableEffects() = default;

  // A deal is about to be laid out: recording background, table background,
  // menu items, table layout, the pictures shown and cleared.
  virtual void PrepareTable(bool /*continueGame*/) {}
  // The deal is laid out: panels, hands, name plates, deck and buttons are
  // painted; a recording starts.
  virtual void TableLaidOut() {}
  // A network client waits for the host's first deal.
  virtual void ShowWaitingForHost() {}

  virtual void RepaintHand(int /*seat*/) {}
  virtual void RepaintTable() {}
  virtual void RepaintDeck() {}
  virtual void RepaintPanels() {}
  virtual void RepaintPanel(int /*seat*/) {}
  // Draws or removes the selection mark of a table slot (1-9).
  virtual void MarkSlot(int /*slot*/, bool /*marked*/) {}

  // Flights, only called with "Fly-Cards" on. They block until the card
  // lands. Each comes after the pictures it leaves from were repainted and
  // before the pictures it lands on are: a dealt card flies to the seat's
  // next hand place, then the hand is repainted with it; a played card flies
  // from its old place in the repainted hand, then the table is repainted;
  // taken cards fly from table slots already emptied in the deal, then the
  // table is repainted.
  virtual void FlyToHand(int /*seat*/, int /*handSlot*/) {}
  virtual void FlyToTable(int /*seat*/, HandPlace /*from*/, int /*tableSlot*/, Card) {}
  virtual void FlyOff(int /*seat*/, const TakenCards& /*cards*/) {}

  // A seat's card has come onto the table, at a lay or into the play slot.
  virtual void CardPlayed(int /*seat*/, int /*tableSlot*/, Card) {}
  // Plays a sound resource (only when sound is on); `wait` plays it to the end.
  virtual void PlaySound(std::string_view /*name*/, bool /*wait*/) {}
  // The computer's pause before it takes; input is not handled meanwhile.
  virtual void Wait(int /*milliseconds*/) {}
  virtual void SendMove(const MoveRecord&) {}
  // A record from another machine broke the rules and was dropped.
  virtual void MoveRefused(const MoveRecord&) {}
  // The network host has shuffled and dealt: the deck goes to the clients.
  virtual void SendDeal(const DealState&) {}

  // The action and score buttons changed caption or state.
  virtual void ButtonsChanged() {}
  // The game tick starts (play runs) or stops (deal laid out, next deal).
  virtual void SetTickRunning(bool /*running*/) {}
  virtual void CloseHint() {}

  // A blocked deal: all hands face up and "No move" on the seat's name plate.
  virtual void ShowNoMove(int /*seat*/) {}
  // The deal has been scored; `points` holds this deal's points per seat.
  virtual void DealScored(const SeatPoints& /*points*/) {}
};

}  // namespace mt
