/*
 * Shows one balloon hint at a time: a frameless tool-tip window that ignores input, drawn as a
 * rounded body with an arrow whose tip sits at the middle of a control's near edge. The public
 * functions fill a BalloonLook and pass it to Show. Show keeps the balloon already on screen when
 * it shows the same text balloon; otherwise it closes that balloon, builds a new BalloonHint and
 * records it in the shared pointer current. BalloonHint sizes itself before it places itself,
 * blanks the control's tool tip while it lives, and restores the tool tip when it is destroyed.
 * Closing deletes the window, which turns current back to null.
 */
#include "util/balloon_hint.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QPropertyAnimation>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>

#include "platform/fonts.h"
#include "util/program_folder.h"

namespace mt {
namespace {

// Every text balloon is this wide; its text wraps within kWidth - 2 * kMargin = 284 pixels.
constexpr int kWidth = 300;
constexpr int kArrow = 10;   // the arrow's length: the balloon's distance from the control
constexpr int kMargin = 8;
// Length of the opening animation, used only when Show is asked to animate.
constexpr int kOpeningMs = 200;

// When picture is set it replaces everything else: BalloonWidth, BodyHeight and paintEvent then
// use only the picture and the margins, so title, text, kind and colours are ignored.
struct BalloonLook {
  QString title;
  QString text;
  QPixmap picture;
  QFont font;
  BalloonKind kind = BalloonKind::Plain;
  QColor textColour = Qt::black;
  QColor titleColour = Qt::black;
  QColor borderColour = Qt::black;
  QColor backgroundColour = QColor(255, 255, 225);
};

class BalloonHint : public QWidget {
 public:
  BalloonHint(QWidget* control, ArrowCorner arrow, BalloonLook look)
      // Never under the pointer as far as input goes: a balloon that took it
      // would leave the control, and one closing would enter it again, and
      // a control that shows its balloon on entering would do so forever.
      : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput), control_(control),
        arrow_(arrow),
        look_(std::move(look)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    // Read aloud by screen readers; the balloon itself is only painted.
    setAccessibleName(look_.title);
    setAccessibleDescription(look_.text);
    // The tool tip is saved and blanked so that it and the balloon never show together; the
    // destructor puts it back.
    savedToolTip_ = control->toolTip();
    control->setToolTip(QString());
    // The size must come first, because Placement reads height() for balloons that sit above the
    // control. The extra kArrow rows hold the arrow.
    resize(BalloonWidth(), kArrow + BodyHeight());
    move(Placement());
  }

  // control_ is a QPointer, so the tool tip is not restored onto a control that has already been
  // deleted.
  ~BalloonHint() override {
    if (control_) control_->setToolTip(savedToolTip_);
  }

  // True only when both balloons are text balloons on the same control with equal title and text.
  // Kind, font, colours and arrow corner are not compared, so a change to those alone keeps the
  // old balloon on screen.
  bool Shows(const QWidget* control, const BalloonLook& look) const {
    return control_ == control && look_.title == look.title && look_.text == look.text && look.picture.isNull() &&
           look_.picture.isNull();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Top corners put the arrow above the body, so the body starts kArrow pixels down. Bottom
    // corners put it below the body.
    const bool top = arrow_ == ArrowCorner::TopLeft || arrow_ == ArrowCorner::TopRight;
    // The half-pixel offsets put the 1-pixel antialiased border on pixel centres, so it draws
    // sharp.
    const QRectF body(0.5, top ? kArrow + 0.5 : 0.5, width() - 1.0, height() - kArrow - 1.0);
    QPainterPath path;
    path.addRoundedRect(body, 8, 8);
    const qreal tipX = ArrowX();
    QPainterPath arrow;
    if (top) {
      arrow.moveTo(tipX, 0.5);
      // The arrow is a thin triangle with its tip on the window's edge and its base on the body's
      // edge, 2 to 14 pixels toward the centre. With ArrowX 20 on a 300-wide balloon, 20 < 150, so
      // the base runs from x 22 to 34.
      arrow.lineTo(tipX + (tipX < width() / 2 ? 14 : -14), body.top() + 1);
      arrow.lineTo(tipX + (tipX < width() / 2 ? 2 : -2), body.top() + 1);
    } else {
      arrow.moveTo(tipX, height() - 0.5);
      arrow.lineTo(tipX + (tipX < width() / 2 ? 14 : -14), body.bottom() - 1);
      arrow.lineTo(tipX + (tipX < width() / 2 ? 2 : -2), body.bottom() - 1);
    }
    arrow.closeSubpath();
    // Uniting the two shapes gives one outline, so no border line is drawn between the arrow and
    // the body.
    path = path.united(arrow);
    p.setPen(QPen(look_.borderColour, 1));
    p.setBrush(look_.backgroundColour);
    p.drawPath(path);

    // Content sits kMargin pixels inside the body; BodyHeight adds the same 2 * kMargin.
    QRect area = body.toRect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (!look_.picture.isNull()) {
      p.drawPixmap(area.topLeft(), look_.picture);
      // A picture balloon draws nothing but the picture.
      return;
    }
    int x = area.left();
    if (const QIcon icon = KindIcon(); !icon.isNull()) {
      p.drawPixmap(x, area.top(), icon.pixmap(16, 16));
      x += 20;
    }
    QFont titleFont = look_.font;
    titleFont.setBold(true);
    p.setFont(titleFont);
    p.setPen(look_.titleColour);
    // This must stay equal to the title height in BodyHeight, or the bottom of the wrapped text
    // gets cut off.
    const int titleHeight = look_.title.isEmpty() ? 0 : QFontMetrics(titleFont).height() + 2;
    if (titleHeight) p.drawText(QRect(x, area.top(), area.right() - x, titleHeight), Qt::AlignLeft, look_.title);
    p.setFont(look_.font);
    p.setPen(look_.textColour);
    // The text starts at the area's left edge below the title, not beside the icon.
    p.drawText(QRect(area.left(), area.top() + titleHeight, area.width(), area.height() - titleHeight),
               Qt::AlignLeft | Qt::TextWordWrap, look_.text);
  }

 private:
  QIcon KindIcon() const {
    switch (look_.kind) {
      case BalloonKind::Information: return style()->standardIcon(QStyle::SP_MessageBoxInformation);
      case BalloonKind::Warning: return style()->standardIcon(QStyle::SP_MessageBoxWarning);
      case BalloonKind::Error: return style()->standardIcon(QStyle::SP_MessageBoxCritical);
      case BalloonKind::Plain: break;
    }
    return {};
  }

  // A picture balloon is exactly as wide as the picture plus the margins: a 100-pixel picture
  // gives 116.
  int BalloonWidth() const {
    return look_.picture.isNull() ? kWidth : look_.picture.width() + 2 * kMargin;
  }

  int BodyHeight() const {
    if (!look_.picture.isNull()) return look_.picture.height() + 2 * kMargin;
    QFont titleFont = look_.font;
    titleFont.setBold(true);
    const int titleHeight = look_.title.isEmpty() ? 0 : QFontMetrics(titleFont).height() + 2;
    // The 10000 is only an upper bound; boundingRect returns the height the text needs when
    // wrapped to 284 pixels.
    const QRect text = QFontMetrics(look_.font).boundingRect(QRect(0, 0, kWidth - 2 * kMargin, 10000),
                                                             Qt::AlignLeft | Qt::TextWordWrap, look_.text);
    return titleHeight + text.height() + 2 * kMargin;
  }

  int ArrowX() const {
    const bool left = arrow_ == ArrowCorner::TopLeft || arrow_ == ArrowCorner::BottomLeft;
    // The arrow's tip is 20 pixels in from the left or the right edge of the window.
    return left ? 20 : width() - 20;
  }

  // The arrow's tip touches the middle of the control's near edge.
  QPoint Placement() const {
    const bool top = arrow_ == ArrowCorner::TopLeft || arrow_ == ArrowCorner::TopRight;
    const QPoint anchor = control_->mapToGlobal(
        QPoint(control_->width() / 2, top ? control_->height() : 0));
    // Example: TopLeft, a control at global (100, 50) sized 80 × 30 gives anchor (140, 80), so the
    // window goes to (120, 80) and hangs below the control. A bottom corner uses the control's top
    // edge and lifts the window by its whole height.
    return QPoint(anchor.x() - ArrowX(), top ? anchor.y() : anchor.y() - height());
  }

  QPointer<QWidget> control_;
  ArrowCorner arrow_;
  BalloonLook look_;
  QString savedToolTip_;
};

// The one balloon on screen. QPointer turns null when the balloon is deleted, so it never points
// at a closed window.
QPointer<QWidget> current;

void Show(QWidget* control, ArrowCorner arrow, BalloonLook look, int durationMs, bool animate) {
  // The same balloon again (the pointer entering its control once more) stays as it is.
  const auto* shown = static_cast<const BalloonHint*>(current.data());
  // Returning here keeps the balloon from flickering or restarting its timer when the same hint is
  // asked for again.
  if (shown && shown->isVisible() && shown->Shows(control, look)) return;
  // Closing comes before the null check, so a null control still removes any balloon on screen.
  CloseBalloonHint();
  if (!control) return;
  auto* balloon = new BalloonHint(control, arrow, std::move(look));
  current = balloon;
  // The final geometry is taken before show and becomes the animation's end value.
  const QRect full = balloon->geometry();
  balloon->show();
  if (animate) {
    // The animation is a child of the balloon, so it goes away with the balloon if the balloon
    // closes while it runs.
    auto* opening = new QPropertyAnimation(balloon, "geometry", balloon);
    opening->setDuration(kOpeningMs);
    opening->setStartValue(QRect(full.center(), QSize(1, 1)));
    opening->setEndValue(full);
    opening->start(QAbstractAnimation::DeleteWhenStopped);
  }
  // With the balloon as the context, the timer does nothing if the balloon was closed earlier. A
  // durationMs of zero or less keeps the balloon until it is closed.
  if (durationMs > 0) QTimer::singleShot(durationMs, balloon, &QWidget::close);
}

}  // namespace

void ShowBalloonHint(const QString& title, const QString& text, const QString& fontName, QWidget* control,
                     ArrowCorner arrow, BalloonKind kind, int fontSize, int durationMs, const QColor& textColour,
                     const QColor& titleColour, const QColor& borderColour, const QColor& backgroundColour) {
  BalloonLook look;
  look.title = title;
  look.text = text;
  // Whatever size ProgramFont gives, the point size is then set to fontSize, or to 9 when fontSize
  // is not positive.
  look.font = ProgramFont(fontName, 12);
  look.font.setPointSize(fontSize > 0 ? fontSize : 9);
  look.kind = kind;
  look.textColour = textColour;
  look.titleColour = titleColour;
  look.borderColour = borderColour;
  look.backgroundColour = backgroundColour;
  Show(control, arrow, std::move(look), durationMs, true);
}

void ShowPictureHintFrom(const QString& path, ArrowCorner arrow, QWidget* control) {
  // A missing file and an unreadable one, which yields a null pixmap, both show nothing and leave
  // any current balloon as it is.
  if (!QFileInfo::exists(path)) return;
  BalloonLook look;
  look.picture = QPixmap(path);
  if (look.picture.isNull()) return;
  Show(control, arrow, std::move(look), 0, false);
}

void ShowPictureHint(const QString& name, ArrowCorner arrow, QWidget* control) {
  ShowPictureHintFrom(ProgramFolder() + "History/" + name + ".bmp", arrow, control);
}

// current is cleared at once, so a Show that follows never treats the closing balloon as the one
// on screen.
void CloseBalloonHint() {
  if (current) current->close();
  current = nullptr;
}

QWidget* CurrentBalloonHint() { return current; }

}  // namespace mt
