#include "netplay/apply_deal.h"

#include "core/dealing.h"

namespace mt::net {

std::string ApplyDealRecord(DealState& deal, const DealRecord& record, const GameKind& kind) {
  if (std::string fault = DealFault(record); !fault.empty()) return fault;
  for (int position = 1; position <= kDeckSize; ++position) {
    const auto i = static_cast<std::size_t>(position - 1);
    deal.Deck[position] = record.cards[i];
    deal.DeckOrder[position] = record.order[i];
    deal.DeckValue[position] = record.value[i];
  }
  deal.FiguresHavePoints = record.figuresHavePoints;
  for (int seat = 1; seat <= kSeats; ++seat) ClearHand(deal, seat);
  DealOpeningHands(deal, kind);
  return {};
}

}  // namespace mt::net
