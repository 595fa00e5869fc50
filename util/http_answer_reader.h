#pragma once
// Reads an HTTP/1.1 answer as its bytes arrive: the status line and the
// header fields, then a body framed by Content-Length, by chunks, or by the
// end of the connection. Nothing malformed is guessed at: a transfer counts
// as whole only when its framing says so, and anything else is a fault.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace mt {

struct HttpAnswerHead {
  int status = 0;
  std::int64_t contentLength = -1;  // -1 when the answer does not state it
  std::string location;             // where a redirect points
};

class HttpAnswerReader {
 public:
  enum class State {
    Reading,
    Done,     // the whole answer arrived
    Stopped,  // a sink asked to stop
    Failed,   // malformed, or cut short
  };
  // The head of the final answer (interim 1xx answers are skipped), before any
  // of its body; then the body piece by piece. Either returns false to stop.
  using HeadSink = std::function<bool(const HttpAnswerHead&)>;
  using BodySink = std::function<bool(std::string_view)>;

  HttpAnswerReader(HeadSink head, BodySink body);

  // The next bytes from the connection.
  State Feed(std::string_view bytes);
  // The server closed the connection: the end of a body that runs to the
  // close, a cut anywhere else.
  State Close();

  State state() const { return state_; }
  // What was wrong, for the log; empty unless Failed.
  const std::string& fault() const { return fault_; }

 private:
  enum class Part { Head, FixedBody, BodyToClose, ChunkSize, ChunkData, ChunkEnd, Trailer, End };

  // Each returns how many of `bytes` it used.
  std::size_t ReadLine(std::string_view bytes, std::string& line, bool& complete);
  std::size_t ReadHead(std::string_view bytes);
  std::size_t ReadBody(std::string_view bytes, std::uint64_t most);
  std::size_t ReadChunkSize(std::string_view bytes);
  std::size_t ReadChunkEnd(std::string_view bytes);
  std::size_t ReadTrailer(std::string_view bytes);
  void FinishHead();
  void Fail(std::string fault);

  HeadSink headSink_;
  BodySink bodySink_;
  State state_ = State::Reading;
  Part part_ = Part::Head;
  std::string fault_;
  std::string line_;  // the line being read
  std::string head_;  // the head so far, its lines joined by '\n'
  std::uint64_t remaining_ = 0;  // of the fixed body or the current chunk
};

}  // namespace mt
