/*
 * Parses one HTTP/1.x answer fed in pieces of any size, passing the head to one sink and body
 * bytes to the other as they arrive. Feed loops over a state machine keyed by part_: each Read
 * method consumes what it can of the given bytes and returns how many it used. line_ carries a
 * partial line from one call to the next, head_ gathers the head's lines, and remaining_ counts
 * the bytes left in a fixed body or a chunk. A sink returning false stops the reader, bad input
 * fails it with a reason, and Close ends a body that runs until the connection closes.
 */
#include "util/http_answer_reader.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

namespace mt {
namespace {

// Room enough for any head the club's server sends, and a bound on what an
// endless one can make the client hold.
constexpr std::size_t kMaxHeadBytes = 64 * 1024;
// Bound on a chunk size line, extensions included, checked while the line is still arriving.
constexpr std::size_t kMaxChunkLine = 1024;
// Fifteen hex digits stay well inside a signed 64-bit count.
constexpr std::size_t kMaxChunkSizeDigits = 15;
// Eighteen decimal digits stay below 2^63, so std::stoll in LengthOf cannot overflow.
constexpr std::size_t kMaxLengthDigits = 18;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "HTTP/1.x NNN reason": the status, or nothing.
std::optional<int> StatusOf(std::string_view line) {
  // Needs at least "HTTP/1.1 200"; a reason phrase is optional but must follow a blank, so
  // "HTTP/1.1 404 Not Found" gives 404 while "HTTP/1.1 2000" gives nothing.
  if (line.size() < 12 || line.substr(0, 7) != "HTTP/1." || !std::isdigit(static_cast<unsigned char>(line[7])) ||
      line[8] != ' ' || !AllDigits(line.substr(9, 3)) || (line.size() > 12 && line[12] != ' '))
    return std::nullopt;
  return std::stoi(std::string(line.substr(9, 3)));
}

// A Content-Length may repeat, in several fields or as a list, but only
// with one value.
std::optional<std::int64_t> LengthOf(const std::vector<std::string_view>& values) {
  // Values are compared as text: "5, 5" gives 5, but "5, 6" or "05" beside "5" give nothing.
  std::optional<std::string_view> length;
  for (const std::string_view field : values) {
    std::string_view rest = field;
    while (true) {
      const std::size_t comma = rest.find(',');
      const std::string_view value = Trimmed(rest.substr(0, comma));
      if (!AllDigits(value) || value.size() > kMaxLengthDigits || (length && *length != value)) return std::nullopt;
      length = value;
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  // Each field runs the loop at least once, so length is set by the time the loop ends.
  return std::stoll(std::string(*length));
}

}  // namespace

HttpAnswerReader::HttpAnswerReader(HeadSink head, BodySink body)
    : headSink_(std::move(head)), bodySink_(std::move(body)) {}

HttpAnswerReader::State HttpAnswerReader::Feed(std::string_view bytes) {
  while (state_ == State::Reading && !bytes.empty()) {
    std::size_t used = 0;
    switch (part_) {
      case Part::Head:
        used = ReadHead(bytes);
        break;
      case Part::FixedBody:
        used = ReadBody(bytes, remaining_);
        remaining_ -= used;
        // The body sink may already have stopped the reader on these last bytes, and then the
        // state must stay Stopped rather than become Done.
        if (remaining_ == 0 && state_ == State::Reading) {
          part_ = Part::End;
          state_ = State::Done;
        }
        break;
      case Part::BodyToClose:
        // Such a body takes every byte; only Close can end it.
        used = ReadBody(bytes, bytes.size());
        break;
      case Part::ChunkSize:
        used = ReadChunkSize(bytes);
        break;
      case Part::ChunkData:
        used = ReadBody(bytes, remaining_);
        remaining_ -= used;
        // The chunk's bytes must be followed by a line break, which ReadChunkEnd checks.
        if (remaining_ == 0) part_ = Part::ChunkEnd;
        break;
      case Part::ChunkEnd:
        used = ReadChunkEnd(bytes);
        break;
      case Part::Trailer:
        used = ReadTrailer(bytes);
        break;
      case Part::End:
        break;
    }
    bytes.remove_prefix(used);
  }
  // Done reached partway through a buffer means the server sent more than it announced, for
  // example 7 bytes after a Content-Length of 5.
  if (state_ == State::Done && !bytes.empty()) Fail("bytes after the end of the answer");
  return state_;
}

HttpAnswerReader::State HttpAnswerReader::Close() {
  if (state_ != State::Reading) return state_;
  // Only a body with neither a length nor chunking is ended by the close; anywhere else the answer
  // is cut short.
  if (part_ == Part::BodyToClose) {
    part_ = Part::End;
    state_ = State::Done;
  } else {
    Fail("the connection closed before the end of the answer");
  }
  return state_;
}

void HttpAnswerReader::Fail(std::string fault) {
  state_ = State::Failed;
  fault_ = std::move(fault);
}

// A line split across calls builds up in `line`; the CR is dropped only once the '\n' has come,
// because until then it may still be data.
std::size_t HttpAnswerReader::ReadLine(std::string_view bytes, std::string& line, bool& complete) {
  const std::size_t end = bytes.find('\n');
  complete = end != std::string_view::npos;
  const std::size_t used = complete ? end + 1 : bytes.size();
  line.append(bytes.substr(0, complete ? end : used));
  if (complete && !line.empty() && line.back() == '\r') line.pop_back();
  return used;
}

std::size_t HttpAnswerReader::ReadHead(std::string_view bytes) {
  bool complete = false;
  const std::size_t used = ReadLine(bytes, line_, complete);
  // Checked before the line is complete, so a line with no end fails at the bound instead of
  // growing forever.
  if (head_.size() + line_.size() > kMaxHeadBytes) {
    Fail("head too long");
    return used;
  }
  if (!complete) return used;
  if (line_.empty()) {
    FinishHead();
  } else {
    head_ += line_;
    head_ += '\n';
  }
  line_.clear();
  return used;
}

void HttpAnswerReader::FinishHead() {
  std::vector<std::string_view> lines;
  // Every line in head_ ends with '\n', so find always succeeds here.
  for (std::string_view rest = head_; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    lines.push_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  const std::optional<int> status = lines.empty() ? std::nullopt : StatusOf(lines[0]);
  if (!status) return Fail("no status line");
  std::vector<std::string_view> lengths;
  std::string transferCoding, contentCoding;
  HttpAnswerHead head{*status, -1, {}};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::size_t colon = line.find(':');
    // Rejects continuation lines that begin with a blank, and names that are empty or hold blanks.
    if (line.empty() || IsBlank(line[0]) || colon == std::string_view::npos || colon == 0 ||
        std::any_of(line.begin(), line.begin() + colon, [](char c) { return IsBlank(c); }))
      return Fail("malformed header field");
    const std::string name = Lower(line.substr(0, colon));
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (name == "content-length") lengths.push_back(value);
    // Several fields are joined with commas, so two "chunked" fields become "chunked,chunked" and
    // are refused below.
    if (name == "transfer-encoding") {
      if (!transferCoding.empty()) transferCoding += ',';
      transferCoding += Lower(value);
    }
    if (name == "content-encoding") contentCoding += Lower(value);
    if (name == "location") head.location = value;
  }

  // An interim answer: the real one follows.
  if (head.status >= 100 && head.status < 200 && head.status != 101) {
    head_.clear();
    return;
  }
  if (head.status == 101) return Fail("protocol switch");
  if (!contentCoding.empty() && contentCoding != "identity") return Fail("compressed body");
  const bool chunked = !transferCoding.empty();
  if (chunked && transferCoding != "chunked") return Fail("unknown transfer coding");
  if (chunked && !lengths.empty()) return Fail("both chunked and of stated length");
  if (!lengths.empty()) {
    const std::optional<std::int64_t> length = LengthOf(lengths);
    if (!length) return Fail("bad Content-Length");
    head.contentLength = *length;
  }

  // A contentLength of -1 means no length was stated.
  const bool empty = head.status == 204 || head.status == 304 || head.contentLength == 0;
  // For example a Content-Length of 10 gives FixedBody with remaining_ 10, while no length and no
  // chunking gives BodyToClose.
  part_ = empty ? Part::End : chunked ? Part::ChunkSize : head.contentLength > 0 ? Part::FixedBody : Part::BodyToClose;
  remaining_ = head.contentLength > 0 ? static_cast<std::uint64_t>(head.contentLength) : 0;
  // The head sink is called even for an answer without a body, before the reader reports Done.
  if (!headSink_(head)) {
    state_ = State::Stopped;
    return;
  }
  if (empty) state_ = State::Done;
}

std::size_t HttpAnswerReader::ReadBody(std::string_view bytes, std::uint64_t most) {
  const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), most));
  if (count > 0 && !bodySink_(bytes.substr(0, count))) state_ = State::Stopped;
  return count;
}

std::size_t HttpAnswerReader::ReadChunkSize(std::string_view bytes) {
  bool complete = false;
  const std::size_t used = ReadLine(bytes, line_, complete);
  if (line_.size() > kMaxChunkLine) {
    Fail("chunk size line too long");
    return used;
  }
  if (!complete) return used;
  // Hex digits, then optional blanks and extensions after ';', ignored.
  std::size_t digits = 0;
  std::uint64_t size = 0;
  // For "1a;ext" this reads two digits, giving a size of 26, and leaves ";ext" to be checked.
  for (; digits < line_.size() && HexDigit(line_[digits]) >= 0; ++digits)
    size = size * 16 + static_cast<std::uint64_t>(HexDigit(line_[digits]));
  const std::string_view rest = Trimmed(std::string_view(line_).substr(digits));
  if (digits == 0 || digits > kMaxChunkSizeDigits || (!rest.empty() && rest[0] != ';')) {
    Fail("bad chunk size");
    return used;
  }
  line_.clear();
  remaining_ = size;
  // A chunk of size zero is the last one; the trailer and its blank line follow.
  part_ = size == 0 ? Part::Trailer : Part::ChunkData;
  return used;
}

std::size_t HttpAnswerReader::ReadChunkEnd(std::string_view bytes) {
  bool complete = false;
  const std::size_t used = ReadLine(bytes, line_, complete);
  // Only the line break may follow a chunk's bytes (its CR may come alone).
  if (!line_.empty() && (complete || line_ != "\r")) {
    Fail("a chunk longer than its size");
    return used;
  }
  if (complete) part_ = Part::ChunkSize;
  return used;
}

std::size_t HttpAnswerReader::ReadTrailer(std::string_view bytes) {
  bool complete = false;
  const std::size_t used = ReadLine(bytes, line_, complete);
  // Trailer lines are added to head_, which still holds the head, so head and trailer share the
  // one limit; the trailer fields are never used.
  if (head_.size() + line_.size() > kMaxHeadBytes) {
    Fail("trailer too long");
    return used;
  }
  if (!complete) return used;
  if (line_.empty()) {
    part_ = Part::End;
    state_ = State::Done;
  } else {
    head_ += line_;
    head_ += '\n';
  }
  line_.clear();
  return used;
}

}  // namespace mt
