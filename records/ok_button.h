#pragma once
// The "Ok" of the record windows: the card-style button that accepts the
// dialog, in the look the window design asks for.

#include "presentation/cards_button.h"
#include "settings/options.h"

class QDialog;

namespace mt {

// The look alone, for a button of these windows that does something else.
void StyleRecordButton(TZorCardsButton& button, const DesignOptions& design);

void MakeOkButton(TZorCardsButton& ok, QDialog& dialog, const DesignOptions& design);

}  // namespace mt
