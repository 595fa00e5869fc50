#pragma once
// The club's schema, one step per version; a step runs once, in order, in a
// transaction, and the version is written with it. The same SQL serves both
// engines (SQLite takes PostgreSQL's type names by their affinity). Numbers
// come from counters rather than either engine's own sequences, which the
// two spell differently.

#include <span>
#include <vector>

namespace mt::club {

struct Migration {
  int version;
  std::vector<const char*> statements;
};

std::span<const Migration> Migrations();

}  // namespace mt::club
