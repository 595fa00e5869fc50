#include "core/match.h"

namespace mt {

int OwnParticipant(const GameKind& kind) {
  if (kind.NetGame) return kind.NetRole;
  if (kind.TourGame) return kind.TourSeat;
  return 1;
}

int LocalSeatOf(int globalPosition, int ownParticipant) {
  return ((globalPosition - ownParticipant) % kSeats + kSeats) % kSeats + 1;
}

TableEffects& Match::fx() const {
  static TableEffects none;
  return effects ? *effects : none;
}

}  // namespace mt
