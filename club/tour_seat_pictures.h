#pragma once
// The table a tournament game starts at: who sits where, and each member's
// picture kept in a file for the balloon over his seat.

#include <QString>
#include <array>

#include "club/tour_table_clients.h"

namespace mt {

struct PreparedTourTable {
  TableClients clients;  // local seats 1-3
  // The picture files of local seats 1-3; empty where there is none.
  std::array<QString, kTourSeats> pictures;
};

// Reads the seats of `table` for the member at tournament seat `ownSeat`
// and saves, in `historyFolder` (made when missing), the picture of every
// seat read: the member's photo, or the stand-in for his sex when the club
// has none. A picture is 200 x 250 and a JPEG, whatever came.
PreparedTourTable PrepareTourTable(ClubPoster& poster, int table, int ownSeat, const QString& historyFolder);

}  // namespace mt
