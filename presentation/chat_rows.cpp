/*
 * Keeps the four most recent chat lines of a machine game and paints them into the memo picture.
 * Lines are stored as code page 1251 bytes. They are converted for measuring and drawing,
 * shortened to the line width, and drawn one per row in their seat's colour.
 */
#include "presentation/chat_rows.h"

#include <QFontMetrics>
#include <QPainter>
#include <array>

#include "util/cp1251.h"

namespace mt {
namespace {

// Design units inside the memo.
constexpr int kRowLeft = 20;
constexpr int kRowPitch = 14;
constexpr int kRowTopOffset = 3;
constexpr int kFontHeight = 14;
constexpr int kLineWidth = 85;

QString FromCp1251(std::string_view bytes) { return QString::fromStdString(Cp1251ToUtf8(bytes)); }

}  // namespace

void ChatRows::Add(int seat, std::string text) {
  // Once all four rows are full, the oldest line at the front is dropped before the new one is
  // appended.
  if (rows_.size() == kChatRows) rows_.erase(rows_.begin());
  rows_.push_back({seat, std::move(text)});
}

QColor ChatColour(int seat) {
  static const std::array<QColor, kChatRows> colours = {QColor(128, 0, 0), QColor(0, 0, 128), QColor(0, 128, 0),
                                                        QColor(128, 128, 0)};
  // Seats count from 1, so seat 1 maps to index 0.
  if (seat < 1 || seat > kChatRows) return Qt::black;
  return colours[static_cast<std::size_t>(seat - 1)];
}

std::string FitChatLine(std::string line, int maxWidth, const std::function<int(std::string_view)>& width) {
  if (width(line) <= maxWidth) return line;
  // Each pop removes one character, because code page 1251 uses one byte per character; the loop
  // also stops once the line is empty.
  for (int dropped = 0; dropped < kChatMostDropped && !line.empty() && width(line) > maxWidth; ++dropped)
    line.pop_back();
  // The ellipsis is added even when twelve characters were dropped and the line is still too wide.
  return line + "...";
}

void PaintChatRows(QImage& memo, const TableScene& scene, const ChatRows& rows) {
  QPainter p(&memo);
  const QFont font = RoleFont(scene, "serif", Scaled(scene.scale, kFontHeight));
  p.setFont(font);
  const QFontMetrics metrics(font);
  // Every measurement converts the bytes, so widths match the converted text that is drawn.
  const auto width = [&metrics](std::string_view text) { return metrics.horizontalAdvance(FromCp1251(text)); };
  const int left = Scaled(scene.scale, kRowLeft);
  const int maxWidth = Scaled(scene.scale, kLineWidth);
  // Rows count from 1, so that the first sits clear of the frame's rim.
  int row = 1;
  for (const ChatRow& line : rows.Rows()) {
    p.setPen(ChatColour(line.seat));
    // Row 1 starts at 14 + 3 = 17 design units before scaling; drawText takes a baseline, hence
    // the added ascent.
    const int top = Scaled(scene.scale, kRowPitch * row + kRowTopOffset);
    p.drawText(left, top + metrics.ascent(), FromCp1251(FitChatLine(line.text, maxWidth, width)));
    ++row;
  }
}

}  // namespace mt
