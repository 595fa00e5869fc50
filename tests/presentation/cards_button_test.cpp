#include "presentation/cards_button.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "presentation/resource_library.h"

namespace mt {
namespace {

TEST(CardsButtonSheet, Dump) {
  InitProgramResources();
  const int heights[] = {30, 40, 45, 60};
  const int width = 120;
  QImage sheet(2 * 8 * (width + 6) + 20, 4 * 70 + 20 + 2 * 70, QImage::Format_ARGB32);
  sheet.fill(QColor(40, 110, 60));
  QPainter painter(&sheet);
  for (int look = 0; look < 2; ++look)
    for (int scheme = 0; scheme < 8; ++scheme)
      for (int row = 0; row < 4; ++row) {
        TZorCardsButton button;
        button.resize(width, heights[row]);
        button.SetNata(look == 1);
        button.SetColorSB(static_cast<TColorSB>(scheme));
        button.setText(QStringLiteral("Button %1").arg(heights[row]));
        button.setPalette(QPalette(Qt::white));
        QPalette p = button.palette();
        p.setColor(QPalette::ButtonText, Qt::white);
        button.setPalette(p);
        painter.drawImage(10 + (look * 8 + scheme) * (width + 6), 10 + row * 70, button.Picture());
      }
  // extra: light, pressed, disabled, glyph
  for (int i = 0; i < 8; ++i) {
    TZorCardsButton button;
    button.resize(width, 45);
    button.SetColorSB(static_cast<TColorSB>(i));
    button.SetKLightSB(40);
    button.SetNata(i % 2);
    button.setText("Light 40");
    QPixmap glyph(16, 16);
    glyph.fill(Qt::yellow);
    button.SetGlyph(glyph);
    button.SetMargin(i < 4 ? -1 : 2);
    button.SetLayout(i % 3 == 0 ? GlyphLayout::Left : i % 3 == 1 ? GlyphLayout::Right : GlyphLayout::Bottom);
    if (i == 3) button.setDown(true);
    if (i == 5) { button.setEnabled(false); button.SetGrayDis(true); }
    painter.drawImage(10 + i * (width + 6), 10 + 4 * 70, button.Picture());
  }
  painter.end();
  sheet.save("/tmp/button-sheet.png");
  sheet.copy(0, 0, 520, 360).scaled(1560, 1080).save("/tmp/button-zoom.png");
  sheet.copy(1008, 0, 520, 360).scaled(1560, 1080).save("/tmp/button-zoom2.png");
}

}  // namespace
}  // namespace mt
