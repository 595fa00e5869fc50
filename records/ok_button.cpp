#include "records/ok_button.h"

#include <QDialog>

#include "platform/fonts.h"

namespace mt {

void MakeOkButton(TZorCardsButton& ok, QDialog& dialog, const DesignOptions& design) {
  ok.setObjectName("Button1");
  ok.setFont(ProgramFont("Comic Sans MS", 14, true));
  ok.setDefault(true);
  ok.SetNata(design.newButtons);
  ok.SetLightFont(true);
  ok.SetColorMouse(QColor(255, 255, 0));
  QPalette palette = ok.palette();
  // Gold on the dark design's card colour, white on red elsewhere.
  ok.SetColorSB(design.darkDesign ? DCards : DRed);
  palette.setColor(QPalette::ButtonText, design.darkDesign ? QColor(200, 175, 50) : QColor(255, 255, 255));
  ok.setPalette(palette);
  QObject::connect(&ok, &QPushButton::clicked, &dialog, &QDialog::accept);
}

}  // namespace mt
