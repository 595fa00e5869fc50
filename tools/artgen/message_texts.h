#pragma once
// The program's text tables (lang/messages.tsv, lang/words.tsv), for
// pictures that carry a localized text.

#include <QString>
#include <array>

namespace art {

// Languages with pictures of their own, in the column order of the tables;
// Japanese and Korean are shown the English pictures.
constexpr int kPictureLanguages = 8;
constexpr std::array<const char*, kPictureLanguages> kSuffixes = {"Eng", "Rus", "Deu", "Fra",
                                                                  "Spa", "Chi", "Ita", "Cze"};

// Reads a table; stops the build when it cannot. Both tables share one name
// space, and a name in both stops the build too.
void LoadMessageTexts(const QString& path);
// The text of a message or word by its name in one language (0 English ... 9 Korean).
QString MessageText(const char* name, int language);

}  // namespace art
