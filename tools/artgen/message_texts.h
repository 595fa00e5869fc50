#pragma once
// The program's message table (lang/messages.tsv), for pictures that carry a
// localized text.

#include <QString>

namespace art {

// Reads the table; stops the build when it cannot.
void LoadMessageTexts(const QString& path);
// The text of a message by its name in one language (0 English ... 9 Korean).
QString MessageText(const char* name, int language);

}  // namespace art
