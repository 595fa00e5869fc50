#include "presentation/table_names.h"

#include <QStringList>

#include "lang/apply_language.h"

namespace mt {

QString CardLabel(Card card) {
  if (card.IsEmpty()) return {};
  return QText(CardWords(OrderValue(card), SuitIndex(card)));
}

QString SlotLabel(const DealState& deal, int slot) {
  const QString where = slot == kPlaySlot ? QText(msg::PlaySlot) : QText(msg::SlotNumber) + " " + QString::number(slot);
  const Card card = deal.Table[slot];
  return where + ": " + (card.IsEmpty() ? QText(msg::EmptySlot) : CardLabel(card));
}

QString HandLabel(const DealState& deal, int seat) {
  const int count = deal.HandCount[seat];
  if (seat != kPlayerSeat)
    return QText(seat == 1 ? msg::LeftOpponent : msg::RightOpponent) + ", " + QText(msg::CardsInHand) + ": " +
           QString::number(count);
  QStringList cards;
  for (int slot = 1; slot <= count; ++slot) cards << CardLabel(deal.Hands[seat][slot]);
  return QText(msg::YourHand) + ": " + cards.join(", ");
}

}  // namespace mt
