#pragma once
// The program names its fonts by the faces it was designed with ("Comic Sans
// MS", "Courier New", "Arial", "Fixedsys", "Times New Roman"). Here they map
// to fonts Debian installs, with a font for Cyrillic and one for Chinese,
// Japanese and Korean behind each, so that every language draws.

#include <QFont>
#include <QStringList>

namespace mt {

// The installed families that stand for a program face, in order of
// preference; an unknown face stands for itself, followed by the fallbacks.
QStringList FontFamiliesFor(const QString& face);

// A font of a program face whose missing glyphs come from the fallbacks.
QFont ProgramFont(const QString& face, int pixelSize, bool bold = false);

// Registers the faces as substitutions for fonts made elsewhere by name.
void InstallFontSubstitutes();

}  // namespace mt
