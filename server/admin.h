#pragma once
// The operator's commands on the club's database: list the members, add
// Zors to one (the refill a payment stands for), reset a password, remove a
// member, add an item to the news, switch the tournament on or off and set
// its text. Arguments as after "admin" on the command line.

namespace mt::club {

int RunAdmin(int argc, char** argv);

}  // namespace mt::club
