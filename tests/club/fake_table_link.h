#pragma once
// A table connection that only keeps what the lobby asked of it.

#include <vector>

#include "club/tour_table_link.h"

namespace mt::test {

class FakeTableLink final : public TourTableLink {
 public:
  void Open(const SeatTicket& ticket) override { opened.push_back(ticket); }
  void Leave() override { ++left; }

  std::vector<SeatTicket> opened;
  int left = 0;
};

}  // namespace mt::test
