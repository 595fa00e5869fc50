// The club's requests that run beside the window, against a server on
// loopback: the answer comes later, whole or not at all.

#include "club/async_poster.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "tests/support/test_http_server.h"
#include "util/http_client.h"

namespace mt {
namespace {

using test::TestHttpServer;

// An answer came, and it was nothing.
const std::optional<std::optional<std::string>> kNothing{std::in_place};

// The answer of one request, waited for on the event loop.
std::optional<std::optional<std::string>> Ask(AsyncClubPoster& poster, bool post, std::string_view path) {
  std::optional<std::optional<std::string>> answer;
  auto done = [&answer](std::optional<std::string> body) { answer = std::move(body); };
  if (post)
    poster.Post(path, {{"nick", "\xC0\xED\xFF"}, {"pw", "a&b=c"}}, done);
  else
    poster.Get(path, done);
  // Checking before any waiting shows that the callback is deferred to the event loop and never
  // runs synchronously inside Post or Get.
  EXPECT_FALSE(answer) << "the answer never comes inside the call";
  // qWaitFor runs the event loop until the callback has fired, giving up after 10 seconds; on a
  // timeout the returned answer is still empty, so the caller's comparison fails as well.
  EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
  return answer;
}

TEST(AsyncClubPoster, PostsAndFetchesAsTheWaitingPosterDoes) {
  TestHttpServer server;
  server.Serve("/club/account", {200, "$5$"});
  server.Serve("/club/news.html", {200, "ZorNews00007"});
  AsyncClubPoster poster(server.Url("/"));
  EXPECT_EQ(Ask(poster, true, "club/account"), std::optional<std::string>("$5$"));
  // A POST carries the club's user agent, and its fields are form-encoded: bytes above 127 and the
  // reserved & and = characters are percent-escaped, as the expected body shows.
  EXPECT_EQ(server.lastUserAgent, "ZorSpecAccess");
  EXPECT_EQ(server.lastBody, "nick=%C0%ED%FF&pw=a%26b%3Dc");
  EXPECT_EQ(Ask(poster, false, "club/news.html"), std::optional<std::string>("ZorNews00007"));
  // A GET does not send that user agent, so only posts identify themselves this way.
  EXPECT_NE(server.lastUserAgent, "ZorSpecAccess");
  // A path that is already a whole address is used as it stands rather than being joined to the
  // poster's base address.
  EXPECT_EQ(Ask(poster, false, server.Url("/club/news.html").toStdString()), std::optional<std::string>("ZorNews00007"))
      << "a whole address";
  // Once every answer has arrived, the poster counts no request as still running.
  EXPECT_EQ(poster.Running(), 0);
}

TEST(AsyncClubPoster, AnythingButAWholeAnswerIsNothing) {
  struct Case {
    const char* what;
    TestHttpServer::Route route;
  };
  const Case cases[] = {
      {"an error status", {500, "ok"}},
      {"cut short", {200, "$12345$", TestHttpServer::Mode::CutShort}},
      {"too large", {200, QByteArray(kClubAnswerLimits.maxBodyBytes + 1, 'x')}},
  };
  // Each case gets its own server and poster, so one route's failure cannot leak into the next
  // case.
  for (const Case& c : cases) {
    TestHttpServer server;
    server.Serve("/club/account", c.route);
    AsyncClubPoster poster(server.Url("/"));
    EXPECT_EQ(Ask(poster, true, "club/account"), kNothing) << c.what;
  }
  // With an empty base address, the request still ends in the callback with nothing; the callback
  // is not simply left uncalled.
  AsyncClubPoster nowhere{QString()};
  EXPECT_EQ(Ask(nowhere, true, "club/account"), kNothing);
}

TEST(AsyncClubPoster, ASilentServerIsGivenUpAfterTheReadTimeOut) {
  TestHttpServer server;
  // Silent mode accepts the request but never replies, so only the poster's read timeout can end
  // the wait.
  server.Serve("/club/account", {200, "", TestHttpServer::Mode::Silent});
  AsyncClubPoster poster(server.Url("/"));
  QElapsedTimer waited;
  waited.start();
  EXPECT_EQ(Ask(poster, true, "club/account"), kNothing);
  // The 200 ms of slack lets the elapsed time fall a little short of the timeout as this timer
  // measures it, while still proving that the poster did not give up early.
  EXPECT_GE(waited.elapsed(), kReadTimeoutMs - 200);
}

TEST(AsyncClubPoster, AnAnswerAfterThePosterIsGoneIsDropped) {
  TestHttpServer server;
  // The route is silent, so the request is still open when the poster is destroyed at the closing
  // brace below.
  server.Serve("/club/account", {200, "", TestHttpServer::Mode::Silent});
  bool answered = false;
  {
    AsyncClubPoster poster(server.Url("/"));
    poster.Post("club/account", {{"label1", "0"}}, [&answered](std::optional<std::string>) { answered = true; });
    // The 50 ms wait lets the request leave before the poster goes out of scope.
    QTest::qWait(50);
  }
  // Running the event loop again after the destruction gives a late callback the chance to fire;
  // answered staying false shows that the callback never arrives once the poster is gone.
  QTest::qWait(50);
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace mt
