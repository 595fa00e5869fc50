/*
 * Gives the buttons of the record windows one look taken from the design options. MakeOkButton
 * applies that look through StyleRecordButton, then makes the button the dialog's default, with a
 * click accepting the dialog.
 */
#include "records/ok_button.h"

#include <QDialog>

#include "platform/fonts.h"

namespace mt {

void StyleRecordButton(TZorCardsButton& button, const DesignOptions& design) {
  button.setFont(ProgramFont("Comic Sans MS", 14, true));
  button.SetNata(design.newButtons);
  button.SetLightFont(true);
  button.SetColorMouse(QColor(255, 255, 0));
  QPalette palette = button.palette();
  // Gold on the dark design's card colour, white on red elsewhere.
  button.SetColorSB(design.darkDesign ? DCards : DRed);
  palette.setColor(QPalette::ButtonText, design.darkDesign ? QColor(200, 175, 50) : QColor(255, 255, 255));
  button.setPalette(palette);
}

void MakeOkButton(TZorCardsButton& ok, QDialog& dialog, const DesignOptions& design) {
  ok.setObjectName("Button1");
  StyleRecordButton(ok, design);
  // As the dialog's default button, it is also pressed by Enter.
  ok.setDefault(true);
  QObject::connect(&ok, &QPushButton::clicked, &dialog, &QDialog::accept);
}

}  // namespace mt
