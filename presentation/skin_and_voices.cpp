#include "lang/apply_language.h"
#include "presentation/skin_and_voices.h"

#include <QPainter>
#include <array>
#include <memory>

#include "lang/language.h"
#include "presentation/card_tables.h"
#include "presentation/resource_library.h"
#include "util/sound.h"

namespace mt {
namespace {

// The voices have a suffix for every language (the pictures share the English
// ones for Japanese and Korean).
constexpr std::array<std::string_view, kLanguages> kVoiceSuffixes = {"Eng", "Rus", "Deu", "Fra", "Spa",
                                                                     "Chi", "Ita", "Cze", "Jap", "Kor"};

}  // namespace

bool DrawSkinPicture(const QString& name, QPainter& painter, int x, int y, CardSettings& settings,
                     const Notice& notice) {
  ResourceLibrary skin(QText(kSkinLibrary));
  const QImage picture = skin.Image("png", name);
  if (!skin.IsOpen()) {
    settings.AuxWindowDesign = 1;
    notice(MissingFileNotice(QText(kSkinLibrary)));
    return false;
  }
  if (picture.isNull()) return false;
  painter.drawImage(x, y, picture);
  return true;
}

bool SpeakCard(Card card, bool wait) {
  static std::unique_ptr<ResourceLibrary> voices;
  if (!voices || !voices->IsOpen()) voices = std::make_unique<ResourceLibrary>(QText(kVoiceLibrary));
  if (!voices->IsOpen()) return false;
  const std::string name = VoiceName(card, kVoiceSuffixes[CurrentLanguage()]);
  if (name.empty()) return false;
  const QByteArray wav = voices->Data("wav", QString::fromLatin1(name.c_str()));
  return !wav.isEmpty() && PlayWav(wav, wait);
}

}  // namespace mt
