#pragma once
// The records the club's account script fills and reads. Texts are code page
// 1251 bytes, as they travel.

#include <cstdint>
#include <string>

namespace mt {

// A member's public profile. The order of the fields is the record's, not
// the wire's: on the wire the web site comes before Skype.
struct TInfo14 {
  std::string name1;
  std::string name2;
  std::string about;
  std::string telephone;
  std::string eMailO;
  std::string skype;
  std::string webSite;
  std::string ok;
  std::string vk;
  std::string telegram;
  std::string faceBook;
  std::string twitter;
  std::string instagramm;
  std::string youTube;
  bool operator==(const TInfo14&) const = default;
};

// The member of the account page; a logged-out page starts with these
// values.
struct TZorUser {
  std::string nick;  // the club's key
  std::string pw;    // as typed
  std::string city;
  std::string country1 = "Russia";  // the country's key
  std::string country2 = "1-001";   // region digit, '-', index in the region
  char sex = 'M';                   // 'M' or 'W'
  std::string eMail;
  std::string dateR = "00.00.0000";  // creation date; this text while unknown
  std::string r01;
  std::string r02;
  std::string r03;
  std::int64_t r04 = 0;  // the balance in Zors
  std::int64_t r05 = 0;
  std::int64_t r06 = 0;
  std::string pwC;  // the password as the account file keeps it
  TInfo14 info;
  bool operator==(const TZorUser&) const = default;
};

// The member's results in this game, as the club keeps them for the rating.
struct TZorGame {
  std::int64_t kon = 0;       // deals played for the rating
  std::int64_t score = 0;     // score of the current cycle
  std::int64_t sessions = 0;  // cycles completed
  double rating = 0;
  std::int64_t r1 = 0;
  std::string r2 = "#";
  std::int64_t place = 0;  // in the club's rating
  std::int64_t best = 0;   // best cycle score
  std::int64_t konL = 0;   // deals of the current cycle
  bool operator==(const TZorGame&) const = default;
};

// A line of the club's top ten by rating.
struct TZorTop10 {
  std::string nick;
  std::string city;
  std::string country;
  char sex = 'M';
  double rating = 0;
  bool operator==(const TZorTop10&) const = default;
};

}  // namespace mt
