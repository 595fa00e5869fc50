#pragma once
// Pictures of the skin library and the spoken card names.

#include <QString>

#include "core/card.h"
#include "presentation/card_pictures.h"

class QPainter;

namespace mt {

// Draws the skin library's PNG `name` at (x, y). Without the library the
// auxiliary windows fall back to their first design and the notice shows.
bool DrawSkinPicture(const QString& name, QPainter& painter, int x, int y, CardSettings& settings,
                     const Notice& notice);

// Speaks a card in the current language from the voice library, which stays
// loaded once found. `wait` plays it to the end. False when nothing played.
bool SpeakCard(Card card, bool wait);

}  // namespace mt
