/*
 * Tests HttpAnswerReader, which parses an HTTP/1 answer fed to it in pieces of any size. It calls
 * a head sink with the status and length, and a body sink for each piece of the body. Feed and
 * Close each return a State. Read wires both sinks into an Outcome, and Expect replays each table
 * row three ways, so no result may depend on where the pieces break. The table rows cover every
 * framing and many malformed or cut-off answers. Later tests check that the head comes before the
 * body, that a sink returning false stops the reading, and the text of fault().
 */
#include "util/http_answer_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mt {
namespace {

using State = HttpAnswerReader::State;

// Collects what the sinks saw. status starts at 0 and length at -1, so a head that never arrives
// shows in the result. heads counts calls to the head sink, and Expect requires exactly one on
// success.
struct Outcome {
  State state = State::Reading;
  int status = 0;
  std::int64_t length = -1;
  std::string body;
  int heads = 0;
};

// Feeds the answer in pieces of `pieceSize`, then closes the connection.
Outcome Read(std::string_view answer, std::size_t pieceSize) {
  Outcome out;
  HttpAnswerReader reader(
      [&](const HttpAnswerHead& head) {
        out.status = head.status;
        out.length = head.contentLength;
        ++out.heads;
        return true;
      },
      [&](std::string_view piece) {
        out.body += piece;
        return true;
      });
  // Slices the answer every pieceSize bytes, with a shorter last slice. An empty answer feeds
  // nothing and goes straight to Close.
  for (std::size_t at = 0; at < answer.size(); at += pieceSize) reader.Feed(answer.substr(at, pieceSize));
  // Close marks the end of the connection. This completes a body read to the close, and turns an
  // answer cut off mid-body into Failed. Its result is the final state.
  out.state = reader.Close();
  return out;
}

// One table row: a label, the raw answer bytes, the expected final state and, for Done rows, the
// body and status (200 unless given).
struct Case {
  const char* what;
  std::string answer;
  State state;
  std::string body = {};
  int status = 200;
};

void Expect(const Case& c) {
  // size()+1 delivers the whole answer in one piece. 1 splits every byte, even a \r from its \n. 7
  // breaks the answer at uneven places.
  for (const std::size_t pieceSize : {c.answer.size() + 1, std::size_t{1}, std::size_t{7}}) {
    const Outcome out = Read(c.answer, pieceSize);
    EXPECT_EQ(out.state, c.state) << c.what << ", in pieces of " << pieceSize;
    // Failing rows check only the state. Body, status and head count are compared only when the
    // answer should be read whole.
    if (c.state != State::Done) continue;
    EXPECT_EQ(out.body, c.body) << c.what << ", in pieces of " << pieceSize;
    EXPECT_EQ(out.status, c.status) << c.what;
    EXPECT_EQ(out.heads, 1) << c.what;
  }
}

TEST(HttpAnswerReader, WholeAnswersInEveryFraming) {
  // These rows expect the following to succeed: a chunk size carrying a ';' extension or trailing
  // blanks ("A " is ten bytes), a trailer after the last chunk, an HTTP/1.0 answer read to the
  // close, a 100 answer skipped before the real head, and a repeated length that agrees with
  // itself.
  const Case cases[] = {
      {"stated length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", State::Done, "hello"},
      {"chunks with an extension and a trailer",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6;name=x\r\n world\r\n"
       "A \r\n0123456789\r\n0\r\nX-Check: 1\r\n\r\n",
       State::Done, "hello world0123456789"},
      {"to the close", "HTTP/1.0 200 OK\r\nServer: x\r\n\r\nhello", State::Done, "hello"},
      {"after an interim answer",
       "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", State::Done, "ok"},
      {"no content", "HTTP/1.1 204 No Content\r\n\r\n", State::Done, "", 204},
      {"zero length", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", State::Done, ""},
      {"the same length twice", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\ncontent-length: 3, 3\r\n\r\nabc",
       State::Done, "abc"},
      {"bare line feeds", "HTTP/1.1 200 OK\nContent-Length: 2\n\nok", State::Done, "ok"},
      {"an error page", "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone", State::Done, "gone", 404},
      {"identity coding", "HTTP/1.1 200 OK\r\nContent-Encoding: identity\r\nContent-Length: 1\r\n\r\nx",
       State::Done, "x"},
  };
  for (const Case& c : cases) Expect(c);
}

TEST(HttpAnswerReader, IncompleteOrMalformedAnswersFail) {
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  const std::string chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
  // Every row must end Failed however it is split. Cut-off rows fail only once Close reveals the
  // missing bytes. Any transfer coding other than plain chunked is refused, as are a compressed
  // body, a 101 switch and a head padded with 70000 filler bytes.
  const Case cases[] = {
      {"chunk size zz", chunked + "zz\r\nhello\r\n0\r\n\r\n", State::Failed},
      {"a later chunk size zz", chunked + "5\r\nhello\r\nzz\r\n\r\n", State::Failed},
      {"negative chunk size", chunked + "5\r\nhello\r\n-3\r\nabc\r\n0\r\n\r\n", State::Failed},
      {"chunk size followed by junk", chunked + "5x\r\nhello\r\n0\r\n\r\n", State::Failed},
      {"chunk size past 64 bits", chunked + "10000000000000000\r\n", State::Failed},
      {"empty chunk size line", chunked + "\r\nhello\r\n0\r\n\r\n", State::Failed},
      {"chunk longer than its size", chunked + "3\r\nhello\r\n0\r\n\r\n", State::Failed},
      {"cut inside a chunk", chunked + "5\r\nhel", State::Failed},
      {"cut before the last chunk", chunked + "5\r\nhello\r\n", State::Failed},
      {"cut inside the trailer", chunked + "5\r\nhello\r\n0\r\n", State::Failed},
      {"length not reached", ok + "Content-Length: 10\r\n\r\nhello", State::Failed},
      {"bytes past the length", ok + "Content-Length: 3\r\n\r\nhello", State::Failed},
      {"bytes past the last chunk", chunked + "0\r\n\r\nmore", State::Failed},
      {"length not a number", ok + "Content-Length: abc\r\n\r\nhello", State::Failed},
      {"negative length", ok + "Content-Length: -5\r\n\r\nhello", State::Failed},
      {"two lengths", ok + "Content-Length: 3\r\nContent-Length: 5\r\n\r\nhello", State::Failed},
      {"a length past 64 bits", ok + "Content-Length: 99999999999999999999\r\n\r\n", State::Failed},
      {"chunks and a length", ok + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
       State::Failed},
      {"unknown transfer coding", ok + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", State::Failed},
      {"compressed body", ok + "Content-Encoding: gzip\r\nContent-Length: 2\r\n\r\nxx", State::Failed},
      {"no status line", "<html><body>Not Found</body></html>", State::Failed},
      {"bad status", "HTTP/1.1 20 OK\r\n\r\n", State::Failed},
      {"not HTTP/1", "HTTP/2 200 OK\r\n\r\n", State::Failed},
      {"folded header", ok + "X-Long: a\r\n b\r\nContent-Length: 1\r\n\r\nx", State::Failed},
      {"header without a colon", ok + "Content-Length 1\r\n\r\nx", State::Failed},
      {"blank in a header name", ok + "Content Length: 1\r\n\r\nx", State::Failed},
      {"cut inside the head", ok + "Content-Len", State::Failed},
      {"endless head", ok + "X-Filler: " + std::string(70000, 'x') + "\r\n\r\n", State::Failed},
      {"protocol switch", "HTTP/1.1 101 Switching Protocols\r\n\r\n", State::Failed},
      {"nothing at all", "", State::Failed},
  };
  for (const Case& c : cases) Expect(c);
}

TEST(HttpAnswerReader, TheHeadComesBeforeAnyOfTheBody) {
  std::vector<std::string> events;
  HttpAnswerReader reader(
      [&](const HttpAnswerHead& head) {
        // Records each event as text, so the order and content of the calls can be compared in one
        // check.
        events.push_back("head " + std::to_string(head.status) + " " + std::to_string(head.contentLength) + " " +
                         head.location);
        return true;
      },
      [&](std::string_view piece) {
        events.push_back("body " + std::string(piece));
        return true;
      });
  // Only 2 of the 4 stated bytes have arrived, so the state stays Reading. The "ab" piece is still
  // passed on at once rather than held back.
  EXPECT_EQ(reader.Feed("HTTP/1.1 200 OK\r\nLocation: /x\r\nContent-Length: 4\r\n\r\nab"), State::Reading);
  // The fourth byte completes the stated length, so Done comes from Feed itself, with no Close.
  EXPECT_EQ(reader.Feed("cd"), State::Done);
  EXPECT_EQ(events, (std::vector<std::string>{"head 200 4 /x", "body ab", "body cd"}));
  EXPECT_TRUE(reader.fault().empty());
}

TEST(HttpAnswerReader, ASinkStopsTheReading) {
  int pieces = 0;
  // The head sink refuses, so reading stops before any body byte is handed on.
  HttpAnswerReader refusesTheHead([](const HttpAnswerHead&) { return false; },
                                  [&](std::string_view) { return ++pieces > 0; });
  EXPECT_EQ(refusesTheHead.Feed("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nabcd"), State::Stopped);
  EXPECT_EQ(pieces, 0);
  // Stopped holds through Close; it does not turn into Done or Failed.
  EXPECT_EQ(refusesTheHead.Close(), State::Stopped);

  HttpAnswerReader refusesTheBody([](const HttpAnswerHead&) { return true; },
                                  [&](std::string_view) { return ++pieces > 1; });
  EXPECT_EQ(refusesTheBody.Feed("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nab"), State::Stopped);
  // Once stopped, further input is not delivered: the sink is not called again and pieces stays 1.
  EXPECT_EQ(refusesTheBody.Feed("cd"), State::Stopped);
  EXPECT_EQ(pieces, 1);
}

TEST(HttpAnswerReader, AFailureSaysWhy) {
  HttpAnswerReader reader([](const HttpAnswerHead&) { return true; }, [](std::string_view) { return true; });
  // "zz" is not a hex size, so Feed fails at the first chunk line without waiting for Close.
  EXPECT_EQ(reader.Feed("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n"), State::Failed);
  EXPECT_EQ(reader.fault(), "bad chunk size");
}

}  // namespace
}  // namespace mt
