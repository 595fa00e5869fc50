#pragma once
// The push button of every window: a glossy rounded bar drawn from red end
// and middle pictures recoloured to one of eight schemes, in the classic or
// the flat ("new") look, with an optional glyph, hover colouring of its
// caption, a pressed offset and a focus mark.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <span>

#include "presentation/button_body.h"

namespace mt {

enum TColorSB : int { DRed, DGreen, DBlue, DNavy, DYellow, DViolet, DOrang, DCards };
inline constexpr int kColorSchemeCount = 8;

enum THeightSB : int { D30, D45, D60 };

// Where the glyph sits; the caption takes the rest.
enum class GlyphLayout { Left, Right, Bottom };

// The size class a height falls into and how the pictures of that class are
// placed at that height.
struct ButtonGeometry {
  QString left, right, middle;  // picture names
  int classHeight = 30;         // 30, 45 or 60
  int endWidth = 8;             // the ends' own width: 8, 13 or 17
  int q = 8;                    // the ends' width at the actual height
  int exactClass = 1;           // 1-3 when the height is exactly 30, 45 or 60, else 0
  bool newLook = false;
};

ButtonGeometry ButtonGeometryFor(int height, bool newLook);

// The classic look at an exact height fills its body row by row from a
// colour table; otherwise, and always for the card scheme, the middle
// picture is stretched.
bool UsesBodyGradient(const ButtonGeometry& geometry, TColorSB scheme);

// The classic body of an exact class (1-3), one red colour per pixel row
// 0 ... classHeight - 2; green always equals blue.
std::span<const BodyRow> BodyGradient(int exactClass);

// A red pixel in `scheme`, lightened by `light` per cent towards white (the
// new look touches only pixels close to pure red). Alpha is kept.
QRgb RecolourButtonPixel(QRgb pixel, TColorSB scheme, int light, bool newLook);
void RecolourButtonPicture(QImage& picture, TColorSB scheme, int light, bool newLook);

// The end and middle pictures of a class and look, recoloured; kept for the
// life of the program, since a window repaints its buttons on every hover.
struct ButtonPictures {
  QImage left, right, middle;
};
ButtonPictures RecolouredButtonPictures(const ButtonGeometry& geometry, TColorSB scheme, int light);

struct ButtonDrawState {
  bool selected = false;  // pressed
  bool disabled = false;
  bool focus = false;
};

// A push button, so that dialogs find it as their default button. The
// caption's font colour is the palette's ButtonText; clicks arrive through
// the usual clicked() signal.
class TZorCardsButton : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(mt::TColorSB ColorSB READ ColorSB WRITE SetColorSB)
  Q_PROPERTY(QColor ColorMouse READ ColorMouse WRITE SetColorMouse)
  Q_PROPERTY(bool LightFont READ LightFont WRITE SetLightFont)
  Q_PROPERTY(bool GrayDis READ GrayDis WRITE SetGrayDis)
  Q_PROPERTY(mt::THeightSB HeightSB READ HeightSB WRITE SetHeightSB)
  Q_PROPERTY(int KLightSB READ KLightSB WRITE SetKLightSB)
  Q_PROPERTY(bool Kontur READ Kontur WRITE SetKontur)
  Q_PROPERTY(bool Smooth READ Smooth WRITE SetSmooth)
  Q_PROPERTY(bool Nata READ Nata WRITE SetNata)

 public:
  explicit TZorCardsButton(QWidget* parent = nullptr);

  TColorSB ColorSB() const { return colorSB_; }
  void SetColorSB(TColorSB scheme);
  // The caption's colour while the mouse is over the button (with LightFont).
  QColor ColorMouse() const { return colorMouse_; }
  void SetColorMouse(const QColor& colour);
  bool LightFont() const { return lightFont_; }
  void SetLightFont(bool on);
  // A disabled button's caption is silver instead of the font colour.
  bool GrayDis() const { return grayDis_; }
  void SetGrayDis(bool on);
  // Sets the button's height to 30, 45 or 60 at once.
  THeightSB HeightSB() const { return heightSB_; }
  void SetHeightSB(THeightSB height);
  // Lightening of every colour towards white, 0-100 per cent.
  int KLightSB() const { return kLightSB_; }
  void SetKLightSB(int percent);
  // Draw the focus mark.
  bool Kontur() const { return kontur_; }
  void SetKontur(bool on);
  // At other heights than 30, 45 and 60, resample the ends smoothly instead
  // of stretching them.
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool on);
  // The flat look.
  bool Nata() const { return nata_; }
  void SetNata(bool on);

  const QPixmap& Glyph() const { return glyph_; }
  void SetGlyph(const QPixmap& glyph);
  GlyphLayout Layout() const { return layout_; }
  void SetLayout(GlyphLayout layout);
  // -1: the caption centred; otherwise left-aligned after the glyph.
  int Margin() const { return margin_; }
  void SetMargin(int margin);

  // The mouse is over the button.
  bool MouseInPos() const { return mouseInPos_; }

  // The button as it is drawn now, transparent where the window shows through.
  QImage Picture() const;
  // The font the caption is drawn in: the button's own, or a smaller size of
  // it when the caption would not fit between the button's rounded ends.
  QFont CaptionFont() const;

  QSize sizeHint() const override;

 signals:
  // Raised after every drawing, with the button's rectangle and state.
  void OnDrawButton(const QRect& rect, mt::ButtonDrawState state);
  // Raised once the hover state has changed and the button is repainted.
  void OnMouseEnter();
  void OnMouseLeave();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  ButtonDrawState DrawState() const;
  bool IsFocusedDefault() const;
  QImage Face(const ButtonGeometry& geometry) const;
  QRect CaptionArea(const ButtonGeometry& geometry, int offset) const;
  void DrawCaption(QPainter& painter, const ButtonGeometry& geometry, int offset) const;
  void DrawFocusMark(QPainter& painter, const ButtonGeometry& geometry, int offset) const;

  TColorSB colorSB_ = DRed;
  QColor colorMouse_ = Qt::black;
  bool lightFont_ = false;
  bool grayDis_ = false;
  THeightSB heightSB_ = D30;
  int kLightSB_ = 0;
  bool kontur_ = true;
  bool smooth_ = true;
  bool nata_ = false;
  bool mouseInPos_ = false;
  QPixmap glyph_;
  GlyphLayout layout_ = GlyphLayout::Left;
  int margin_ = -1;
};

}  // namespace mt
