#pragma once
// What the club server answers at each of its fixed paths, apart from the
// sockets: a request in, a reply out.

#include <memory>
#include <string>

#include "server/account_script.h"
#include "server/radio_station.h"
#include "server/table_script.h"

namespace mt::club {

struct Request {
  std::string method;  // "GET", "POST"
  std::string target;  // path and query as sent
  std::string body;
  std::string peer;  // the caller's address
  std::string host;  // the Host header as sent
};

struct Reply {
  int status = 200;
  std::string contentType = "text/plain; charset=windows-1251";
  std::string body;
  // Set: the answer is the radio's endless stream, sent by this listener.
  std::unique_ptr<RadioListener> listener = nullptr;
};

struct Site {
  ClubStore& store;
  LoginLimits& limits;
  std::string files;  // the folder of the served files; empty: none
  GameServerPlace game;  // without an address: the host each request was addressed to
  RadioStation* radio = nullptr;  // the club's station at kRadioPath; null: none
  bool https = false;             // the station's address in the station list is https
};

inline constexpr std::string_view kRadioPath = "/musik/stream";

// The largest body of each kind of request.
inline constexpr std::size_t kFormLimit = 16 * 1024;
inline constexpr std::size_t kPhotoLimit = 256 * 1024;
std::size_t BodyLimitFor(std::string_view target);

Reply Route(const Request& request, Site& site);

// A photo goes up as a JPEG of exactly this size.
inline constexpr int kPhotoWidth = 200;
inline constexpr int kPhotoHeight = 250;

}  // namespace mt::club
