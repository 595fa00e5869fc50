#pragma once
// The compiled tables (generated from lang/messages.tsv and lang/words.tsv):
// UTF-8 texts by entry and language, and the entries' names.

#include "lang/text_ids.h"

namespace mt {

extern const char* const kMessageTexts[][kLanguages];
extern const char* const kMessageNames[];
extern const char* const kWordTexts[][kLanguages];
extern const char* const kWordNames[];

}  // namespace mt
