#include "tests/server/http_call.h"

#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace mt::club::test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

HttpResult Call(unsigned short port, const std::string& method, const std::string& target, const std::string& body) {
  try {
    asio::io_context io;
    beast::tcp_stream stream(io);
    stream.expires_after(std::chrono::seconds(30));
    stream.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    http::request<http::string_body> request(http::string_to_verb(method), target, 11);
    request.set(http::field::host, "127.0.0.1");
    request.set(http::field::user_agent, "ZorSpecAccess");
    if (method == "POST") request.set(http::field::content_type, "application/x-www-form-urlencoded");
    request.body() = body;
    request.prepare_payload();
    http::write(stream, request);
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    parser.body_limit(16 * 1024 * 1024);
    http::read(stream, buffer, parser);
    return {static_cast<int>(parser.get().result_int()), parser.get().body()};
  } catch (const std::exception&) {
    return {};
  }
}

std::string Form(const Fields& fields) {
  static const char* hex = "0123456789ABCDEF";
  std::string form;
  for (const auto& [name, value] : fields) {
    if (!form.empty()) form += '&';
    form += name;
    form += '=';
    for (const unsigned char c : value) {
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        form += static_cast<char>(c);
      } else {
        form += '%';
        form += hex[c >> 4];
        form += hex[c & 15];
      }
    }
  }
  return form;
}

std::string CreateMember(unsigned short port, const std::string& nick, const std::string& pw) {
  return Post(port, "/club/account",
              Form({{"nick", nick}, {"pw", pw}, {"city", "Moscow"}, {"country1", "Russia"}, {"country2", "1-001"},
                    {"sex", "M"}, {"email", "a@b.ru"}, {"dater", "13.12.2026"}, {"R01", "xxx"}, {"R02", "xxx"},
                    {"R03", "xxx"}, {"R04", "0"}, {"R05", "0"}, {"R06", "0"}}))
      .body;
}

}  // namespace mt::club::test
