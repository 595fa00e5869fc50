#include "server/routes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "server/answers.h"
#include "server/jpeg_size.h"
#include "server/member_checks.h"
#include "server/news_page.h"
#include "server/records_script.h"
#include "server/stats_script.h"

namespace mt::club {
namespace {

std::string_view PathOf(std::string_view target) { return target.substr(0, target.find('?')); }

Reply Text(std::string body) { return Reply{200, "text/plain; charset=windows-1251", std::move(body)}; }
Reply NotFound() { return Reply{404, "text/plain", "not found"}; }

constexpr std::string_view kStationList = "ZorRadio.rad";

// A file name the club serves: letters, digits and . _ - only, never "..".
bool PlainName(std::string_view name) {
  if (name.empty() || name.size() > 100 || name.find("..") != std::string_view::npos) return false;
  for (const char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
          c == '-' || c == '~'))
      return false;
  return true;
}

std::string ContentTypeOf(std::string_view name) {
  if (name.ends_with(".jpg")) return "image/jpeg";
  if (name.ends_with(".mp3")) return "audio/mpeg";
  if (name.ends_with(".html")) return "text/html; charset=utf-8";
  if (name.ends_with(".txt")) return "text/plain; charset=utf-8";
  return "application/octet-stream";
}

Reply ServeFile(const Site& site, const std::string& folder, std::string_view name) {
  if (site.files.empty() || !PlainName(name)) return NotFound();
  const std::filesystem::path path = std::filesystem::path(site.files) / folder / std::string(name);
  std::ifstream in(path, std::ios::binary);
  if (!in) return NotFound();
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return Reply{200, ContentTypeOf(name), bytes.str()};
}

Reply UploadPhoto(const Request& request, Site& site) {
  const FormFields form = FormFields::Parse(request.body);
  ScriptContext context{site.store, site.limits, request.peer};
  if (!Authenticated(form, context)) return Text(std::string(kNo));
  const std::string photo = form.Value("photo");
  const auto size = JpegSize(photo);
  if (!size || size->first != kPhotoWidth || size->second != kPhotoHeight) return Text(std::string(kFail));
  return Text(std::string(site.store.SavePhoto(form.Value("nick"), photo) ? kOk : kFail));
}

Reply Photo(std::string_view file, Site& site) {
  if (!file.ends_with(".jpg")) return NotFound();
  const std::string nick = DecodeFormText(file.substr(0, file.size() - 4));
  if (!ValidNick(nick)) return NotFound();
  const std::optional<std::string> jpeg = site.store.Photo(nick);
  if (!jpeg) return NotFound();
  return Reply{200, "image/jpeg", *jpeg};
}

Reply News(Site& site) {
  const std::optional<std::vector<NewsItem>> items = site.store.LatestNews(kNewsOnPage);
  if (!items) return Reply{503, "text/plain", "no news now"};
  return Reply{200, "text/html; charset=utf-8", NewsPage(*items)};
}

using Script = std::string (*)(const FormFields&, ScriptContext&);

Reply RunScript(Script script, const Request& request, Site& site) {
  ScriptContext context{site.store, site.limits, request.peer};
  return Text(script(FormFields::Parse(request.body), context));
}

Reply Tables(const Request& request, Site& site) {
  ScriptContext context{site.store, site.limits, request.peer};
  const GameServerPlace published{site.game.address.empty() ? AddressedHost(request.host) : site.game.address,
                                  site.game.port};
  return Text(AnswerTables(FormFields::Parse(request.body), context, published));
}

// A Host header that can stand in an address: a name, an IPv4 or a
// bracketed IPv6 address, and a port. Anything else is a caller's invention.
bool PlainHost(std::string_view host) {
  if (host.empty() || host.size() > 255) return false;
  for (const char c : host)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
          c == ':' || c == '[' || c == ']'))
      return false;
  return true;
}

// The station list the radio fetches: the operator's stations, when there
// is a list in downloads/, and the club's own station at the address the
// caller reached the club by.
Reply StationList(const Request& request, Site& site) {
  Reply list = ServeFile(site, "downloads", kStationList);
  if (!site.radio || !PlainHost(request.host)) return list;
  if (list.status != 200) list = Reply{200, {}, {}};
  list.contentType = "text/plain; charset=utf-8";
  if (!list.body.empty() && list.body.back() != '\n') list.body += "\r\n";
  // Under the first country, the one the radio window opens with.
  list.body += "RUS#ZORCLUB#Zor Club Radio#Russian Federation#";
  list.body += site.https ? "https://" : "http://";
  list.body += request.host;
  list.body += kRadioPath;
  list.body += "#RRADIO_LOGO_RADIOUN\r\n";
  return list;
}

}  // namespace

std::size_t BodyLimitFor(std::string_view target) {
  return PathOf(target) == "/club/photo" ? kPhotoLimit : kFormLimit;
}

Reply Route(const Request& request, Site& site) {
  const std::string_view path = PathOf(request.target);
  if (request.method == "POST") {
    if (path == "/club/account") return RunScript(AnswerAccount, request, site);
    if (path == "/club/records") return RunScript(AnswerRecords, request, site);
    if (path == "/club/stats") return RunScript(AnswerStats, request, site);
    if (path == "/club/tables") return Tables(request, site);
    if (path == "/club/photo") return UploadPhoto(request, site);
    return NotFound();
  }
  if (request.method != "GET") return Reply{405, "text/plain", "method not allowed"};
  // The program asks for "get_ip.php", as its addresses have always named it.
  if (path == "/get_ip" || path == "/get_ip.php") return Reply{200, "text/plain", request.peer};
  if (path == "/club/config.txt") return ServeFile(site, "club", "config.txt");
  if (path == "/club/news.html") return News(site);
  if (path == "/club/payment100") {
    // The club's own page when it has one; else a word on how Zors come.
    Reply page = ServeFile(site, "club", "payment.html");
    if (page.status == 200) return page;
    return Reply{200, "text/html; charset=utf-8",
                 "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Zors</title></head><body>"
                 "<h1>Zors</h1><p>Zors are added to an account by the club's operator when a payment arrives. "
                 "Put the comment the program copied for you (your nick and #) with the payment.</p></body></html>"};
  }
  if (path == "/downloads/progr/cards/" + std::string(kStationList)) return StationList(request, site);
  if (path == kRadioPath) {
    if (!site.radio) return NotFound();
    Reply stream{200, "audio/mpeg", {}, site.radio->Tune(RadioClock::now())};
    if (!stream.listener) return Reply{503, "text/plain", "the radio has no free place"};
    return stream;
  }
  for (const auto& [prefix, folder] : {std::pair<std::string_view, const char*>{"/downloads/progr/cards/", "downloads"},
                                       {"/musik/", "musik"}})
    if (path.starts_with(prefix)) return ServeFile(site, folder, DecodeFormText(path.substr(prefix.size())));
  if (path.starts_with("/photos/")) return Photo(path.substr(8), site);
  return NotFound();
}

}  // namespace mt::club
