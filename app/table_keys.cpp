// The table from the keyboard: the keys move a frame over the player's hand,
// the table slots and the two buttons, and act through the same calls a
// click makes, so that the rules stay in one place.

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>

#include "app/main_window.h"
#include "core/turn.h"
#include "lang/apply_language.h"
#include "presentation/focus_ring.h"

namespace mt {

TableFocus TForm1::Focus() const { return KeepInHand(focus_, match_.deal.HandCount[kPlayerSeat]); }

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (!TableKey(*event)) QWidget::keyPressEvent(event);
}

bool TForm1::TableKey(const QKeyEvent& event) {
  if (scene_kind_ != Scene::Table || !match_.deal.GameRunning) return false;
  // The chat line types what is pressed, and Escape gives the keys back to
  // the table; the window's own shortcuts keep their modifiers.
  if (chatLine_->hasFocus()) {
    if (event.key() != Qt::Key_Escape) return false;
    setFocus();
    return true;
  }
  if (event.modifiers() != Qt::NoModifier && event.modifiers() != Qt::KeypadModifier) return false;
  const int key = event.key();
  if (key >= Qt::Key_1 && key < Qt::Key_1 + kHandSlots) {
    const int slot = key - Qt::Key_0;
    if (slot > match_.deal.HandCount[kPlayerSeat]) return true;
    SetTableFocus({FocusPlace::Hand, slot});
    ClickHandCard(match_, slot);
    return true;
  }
  const auto step = [this](FocusStep towards) {
    SetTableFocus(StepFocus(Focus(), towards, match_.deal.HandCount[kPlayerSeat]));
    return true;
  };
  switch (key) {
    case Qt::Key_Left: return step(FocusStep::Left);
    case Qt::Key_Right: return step(FocusStep::Right);
    case Qt::Key_Up: return step(FocusStep::Up);
    case Qt::Key_Down: return step(FocusStep::Down);
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: ClickFocus(); return true;
    case Qt::Key_P:
      SetTableFocus({FocusPlace::Slot, kPlaySlot});
      ClickTableSlot(match_, kPlaySlot);
      return true;
    case Qt::Key_T: button7_->click(); return true;
    case Qt::Key_S: button8_->click(); return true;
    case Qt::Key_F1: ShowTableKeys(); return true;
    default: return false;
  }
}

void TForm1::SetTableFocus(TableFocus focus) {
  const TableFocus before = Focus();
  focus_ = focus;
  if (before.place == FocusPlace::Hand || focus.place == FocusPlace::Hand) RepaintHand(kPlayerSeat);
  if (before.place == FocusPlace::Slot || focus.place == FocusPlace::Slot) RepaintTable();
  PlaceFocusRing();
  NameTableParts();
  if (!(before == Focus())) SayFocusedCard();
}

void TForm1::PlaceFocusRing() {
  const FocusPlace place = Focus().place;
  QAbstractButton* button = place == FocusPlace::Action ? button7_ : place == FocusPlace::Score ? button8_ : nullptr;
  if (!button || !button->isVisible()) {
    if (focusRing_) focusRing_->hide();
    return;
  }
  if (!focusRing_) focusRing_ = new FocusRing(this);
  focusRing_->SetScale(scale_);
  focusRing_->setGeometry(button->geometry());
  focusRing_->raise();
  focusRing_->show();
}

void TForm1::ClickFocus() {
  const TableFocus focus = Focus();
  switch (focus.place) {
    case FocusPlace::None:
      SetTableFocus(StepFocus(focus, FocusStep::Right, match_.deal.HandCount[kPlayerSeat]));
      return;
    case FocusPlace::Hand: ClickHandCard(match_, focus.index); return;
    case FocusPlace::Slot: ClickTableSlot(match_, focus.index); return;
    case FocusPlace::Action: button7_->click(); return;
    case FocusPlace::Score: button8_->click(); return;
  }
}

QString TableKeysText() {
  const auto line = [](const QString& keys, const QString& what) {
    return keys + QString::fromUtf8(" \u2014 ") + what;
  };
  const QString slash = QStringLiteral(" / ");
  const QStringList lines = {
      line(QString::fromUtf8("1\u20134"), QText(msg::KeyChooseHandCard)),
      line(QString::fromUtf8("\u2190 \u2192 \u2191 \u2193"), QText(msg::KeyMoveFrame)),
      line(QText(msg::KeySpaceOrEnter), QText(msg::KeyActAtFrame)),
      line("P", QText(msg::KeyPutIntoPlaySlot)),
      line("T", QText(msg::ToBegin) + slash + QText(msg::Take) + slash + QText(msg::NextGame)),
      line("S", QText(msg::Score) + slash + QText(msg::ExitToMenu)),
      line(QText(msg::KeyMenu), QText(msg::KeyPopupMenu)),
      line("F1", QText(msg::KeyThisList)),
  };
  return lines.join('\n');
}

void TForm1::ShowTableKeys() { QMessageBox::information(this, QText(msg::KeysAtTheTable), TableKeysText()); }

void TForm1::SayCard(Card card) {
  if (soundOn_ && !card.IsEmpty()) cardVoice_(card);
}

void TForm1::SayFocusedCard() {
  if (!options_->general.spokenCards) return;
  const TableFocus focus = Focus();
  if (focus.place == FocusPlace::Hand) SayCard(match_.deal.Hands[kPlayerSeat][focus.index]);
  if (focus.place == FocusPlace::Slot) SayCard(match_.deal.Table[focus.index]);
}

void TForm1::CardPlayed(int seat, int, Card card) {
  if (options_->general.spokenCards && match_.ControlOf(seat) == SeatControl::Computer) SayCard(card);
}

}  // namespace mt
