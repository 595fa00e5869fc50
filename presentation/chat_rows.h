#pragma once
// The chat box of a game between machines shows the last four lines, each in
// the colour of the seat that sent it.

#include <QColor>
#include <QImage>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/table_painter.h"

namespace mt {

inline constexpr int kChatRows = 4;

struct ChatRow {
  int seat = 0;
  std::string text;  // code page 1251
  bool operator==(const ChatRow&) const = default;
};

// The lines in the box, the oldest at the top.
class ChatRows {
 public:
  // A new line takes the first empty row; when all are taken the rows move
  // up by one and it takes the last.
  void Add(int seat, std::string text);
  const std::vector<ChatRow>& Rows() const { return rows_; }

 private:
  std::vector<ChatRow> rows_;
};

// Seats 1-4 dark red, navy, green and olive; a seat digit out of that range
// draws black.
QColor ChatColour(int seat);

// The most characters a long line loses before it is cut short anyway.
inline constexpr int kChatMostDropped = 12;

// A line (code page 1251) wider than `maxWidth` pixels loses characters from
// its end until it fits, at most kChatMostDropped, and then ends in "...".
// `width` measures a code page 1251 text in pixels.
std::string FitChatLine(std::string line, int maxWidth, const std::function<int(std::string_view)>& width);

// Writes the rows into the memo picture over the frame that PaintMemoFrame
// has already painted.
void PaintChatRows(QImage& memo, const TableScene& scene, const ChatRows& rows);

}  // namespace mt
