#include "platform/fonts.h"

#include <array>

namespace mt {
namespace {

struct FaceMapping {
  const char* face;
  std::array<const char*, 3> families;
};

// Comic Neue has Latin only: DejaVu carries Cyrillic and the Czech letters,
// WenQuanYi Zen Hei the Chinese, Japanese and Korean ones. The fixed-pitch
// face keeps its columns in every language: Unifont gives Latin, Cyrillic
// and accented letters one cell of half its height and a Chinese, Japanese
// or Korean character exactly two, all from the one font.
constexpr std::array<FaceMapping, 5> kFaces = {{
    {"Comic Sans MS", {"Comic Neue", "DejaVu Sans", "WenQuanYi Zen Hei"}},
    {"Arial", {"Liberation Sans", "DejaVu Sans", "WenQuanYi Zen Hei"}},
    {"Times New Roman", {"Liberation Serif", "DejaVu Serif", "WenQuanYi Zen Hei"}},
    {"Courier New", {"Liberation Mono", "DejaVu Sans Mono", "WenQuanYi Zen Hei Mono"}},
    {"Fixedsys", {"Unifont", "DejaVu Sans Mono", "WenQuanYi Zen Hei Mono"}},
}};

}  // namespace

QStringList FontFamiliesFor(const QString& face) {
  for (const FaceMapping& mapping : kFaces) {
    if (face.compare(QLatin1String(mapping.face), Qt::CaseInsensitive) != 0) continue;
    QStringList families;
    for (const char* family : mapping.families) families << QString::fromLatin1(family);
    return families;
  }
  return {face, QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Zen Hei")};
}

QFont ProgramFont(const QString& face, int pixelSize, bool bold) {
  QFont font;
  font.setFamilies(FontFamiliesFor(face));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

void InstallFontSubstitutes() {
  for (const FaceMapping& mapping : kFaces)
    QFont::insertSubstitutions(QString::fromLatin1(mapping.face), FontFamiliesFor(QString::fromLatin1(mapping.face)));
}

}  // namespace mt
