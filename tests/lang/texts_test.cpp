/*
 * Checks the text tables and the language helpers built on them. Every message and word must exist
 * in each language. The tests also pin exact translations, punctuation rules for each language,
 * line breaks, and the widths of the fixed-pitch club headers, which are measured through a small
 * UTF-8 decoder. They further cover month, zodiac and card names and how the startup language is
 * picked from a flag and a player list file. CodePoints feeds MeasureUtf8 and the French and
 * Spanish checks, and TextsOf gathers every entry of one language for the rules applied across the
 * board. Tests that change the current language set English again before they return.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/language.h"
#include "lang/text_tables.h"

namespace mt {
namespace {

// The code points of a UTF-8 text.
std::u32string CodePoints(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char b = text[i];
    // The lead byte gives the length, and each following byte adds its low 6 bits. For "é", C3 A9
    // has length 2: 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives 0xE9.
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t cp = length == 1 ? b : b & (0x3F >> (length - 1));
    // A sequence cut short at the end stops early, and the outer loop then ends because i has
    // passed the size.
    for (int k = 1; k < length && i + k < text.size(); ++k)
      cp = cp << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out += cp;
    i += length;
  }
  return out;
}

// Characters (code points) of a UTF-8 text, and its width in a fixed-pitch
// font where Chinese, Japanese and Korean characters take two cells.
struct Measure {
  int characters = 0;
  int cells = 0;
};
Measure MeasureUtf8(std::string_view text) {
  Measure m;
  for (const char32_t cp : CodePoints(text)) {
    // These are the Hangul jamo and syllable blocks, the CJK and kana blocks, the compatibility
    // ideographs and the full-width forms, each drawn two cells wide.
    const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                      (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                      (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6);
    ++m.characters;
    m.cells += wide ? 2 : 1;
  }
  return m;
}

// Every text of one language, messages and words, with the entry's name.
struct NamedText {
  std::string_view name;
  std::string_view text;
};
std::vector<NamedText> TextsOf(int lang) {
  std::vector<NamedText> texts;
  // Messages come first, then words, each with the name used in failure messages.
  for (int i = 0; i < kMessageCount; ++i) texts.push_back({kMessageNames[i], TextIn(Message{i}, lang)});
  for (int i = 0; i < kWordCount; ++i) texts.push_back({kWordNames[i], TextIn(Word{i}, lang)});
  return texts;
}

TEST(Texts, EveryEntryHasATextInEveryLanguage) {
  // Pinning the count makes an added or lost message fail here rather than pass unnoticed.
  EXPECT_EQ(kMessageCount, 429);
  for (int i = 0; i < kMessageCount; ++i)
    for (int lang = 0; lang < kLanguages; ++lang)
      EXPECT_FALSE(TextIn(Message{i}, lang).empty()) << kMessageNames[i] << " in " << LanguageCode(lang);
  for (int i = 0; i < kWordCount; ++i)
    for (int lang = 0; lang < kLanguages; ++lang)
      EXPECT_FALSE(TextIn(Word{i}, lang).empty()) << kWordNames[i] << " in " << LanguageCode(lang);
}

TEST(Texts, RowsGivenInAllTenLanguages) {
  struct Row {
    Message message;
    const char* texts[kLanguages];
  };
  const Row rows[] = {
      {msg::NewPlayer,
       {"New Player", "Новый Игрок", "Neuer Spieler", "Nouveau joueur", "Nuevo jugador", "新玩家",
        "Nuovo giocatore", "Nový hráč", "新しいプレーヤー", "새 플레이어"}},
      {msg::ExitToMenu,
       {"Exit to menu", "Выход в меню", "Zurück ins Menü", "Quitter le menu", "Salir al menú", "退出菜單",
        "Esci dal menu", "Návrat do menu", "メニューに戻る", "메뉴로 나가기"}},
      {msg::Score,
       {"Score", "Счет", "Endstand", "Score", "Puntaje", "分數", "Punto", "Skóre", "スコア", "점수"}},
      {msg::CantFindTheFile,
       {"Can`t find the file", "Не могу найти файл", "Kann nicht finden Datei", "Impossible de trouver le fichier",
        "No puedo encontrar el archivo", "找不到文件", "Non riesco a trovare il file", "Soubor nelze najít",
        "ファイルが見つかりません", "파일을 찾을 수 없습니다"}},
      {msg::FiguresHasPoints,
       {"Figures has points", "Фигуры имеют очки", "Figuren haben Pointe", "Les chiffres ont des points",
        "Las figuras tienen puntos", "數字有分", "Le cifre hanno punti", "Figurky mají body",
        "図にはポイントがあります", "피규어에는 포인트가 있습니다"}},
      {msg::MrX, {"Mr.X", "Mr.X", "Mr.X", "Mr.X", "Mr.X", "Mr.X", "Mr.X", "Mr.X", "Mr.X", "Mr.X"}},
  };
  for (const Row& row : rows)
    for (int lang = 0; lang < kLanguages; ++lang)
      EXPECT_EQ(TextIn(row.message, lang), row.texts[lang]) << LanguageCode(lang);
}

TEST(Texts, EnglishTextsKeepTheirOwnSpelling) {
  EXPECT_EQ(TextIn(msg::Result, ENG), "Result: ");
  EXPECT_EQ(TextIn(msg::Place, ENG), "Place: ");
  EXPECT_EQ(TextIn(msg::AttentionTheseInstallationsShouldBeChanged, ENG),
            "Attention!\n\rThese installations should be changed only in case of incorrect map of fonts!");
  EXPECT_EQ(TextIn(msg::ExpectationOfTheServer, ENG), "Expectation of the server...");
}

TEST(Texts, LineBreaksAreKeptInEveryLanguage) {
  for (int i = 0; i < kMessageCount; ++i) {
    // Index 0 is compared as English, so the loop checks the other languages against it. A break
    // must appear in both or in neither.
    const bool english = TextIn(Message{i}, ENG).find("\n\r") != std::string_view::npos;
    for (int lang = 1; lang < kLanguages; ++lang)
      EXPECT_EQ(TextIn(Message{i}, lang).find("\n\r") != std::string_view::npos, english)
          << kMessageNames[i] << " in " << LanguageCode(lang);
  }
}

TEST(Texts, PunctuationIsWrittenTheWayEachLanguageWritesIt) {
  struct Rule {
    int language;
    const char* forbidden;
    const char* what;
  };
  const Rule rules[] = {
      {FRA, " !", "a breaking space before '!'"},
      {FRA, " ?", "a breaking space before '?'"},
      {FRA, " :", "a breaking space before ':'"},
      {FRA, " ;", "a breaking space before ';'"},
      {FRA, "« ", "a breaking space after the opening guillemet"},
      {FRA, " »", "a breaking space before the closing guillemet"},
      {CHI, "...", "three full stops instead of an ellipsis"},
      {JAP, "...", "three full stops instead of an ellipsis"},
      {KOR, "...", "three full stops instead of an ellipsis"},
      {CHI, "\"", "a straight quotation mark"},
      {JAP, "\"", "a straight quotation mark"},
      {KOR, "\"", "a straight quotation mark"},
      {CHI, "!", "a half-width exclamation mark"},
      {CHI, "?", "a half-width question mark"},
      {CHI, ":", "a half-width colon"},
      {JAP, "!", "a half-width exclamation mark"},
      {JAP, "?", "a half-width question mark"},
      {JAP, ":", "a half-width colon"},
  };
  for (const Rule& rule : rules)
    for (const NamedText& t : TextsOf(rule.language))
      EXPECT_EQ(t.text.find(rule.forbidden), std::string_view::npos)
          << t.name << " in " << LanguageCode(rule.language) << " has " << rule.what << ": " << t.text;
}

// French sets a space before ! ? : ; and inside guillemets; it must be a
// non-breaking one, so that the sign never starts a line of its own.
TEST(Texts, FrenchSignsStayOnTheLineOfTheirWord) {
  struct Sign {
    char32_t sign;
    bool spaceBefore;  // else after
  };
  // Closing guillemets and the four signs need the space before them, while the opening guillemet
  // needs it after.
  const Sign signs[] = {{U'!', true}, {U'?', true}, {U':', true}, {U';', true}, {U'»', true}, {U'«', false}};
  auto nonBreaking = [](char32_t c) { return c == U'\u00A0' || c == U'\u202F'; };
  auto endsSentence = [](char32_t c) { return c == U'!' || c == U'?'; };
  int checked = 0;
  for (const NamedText& t : TextsOf(FRA)) {
    const std::u32string text = CodePoints(t.text);
    for (size_t i = 0; i < text.size(); ++i)
      for (const Sign& s : signs) {
        if (text[i] != s.sign) continue;
        ++checked;
        if (s.spaceBefore) {
          // The second and third marks of "!!!" or "?!" lean on the first.
          const bool ok = i > 0 && (nonBreaking(text[i - 1]) || (endsSentence(s.sign) && endsSentence(text[i - 1])));
          EXPECT_TRUE(ok) << t.name << ": " << t.text;
        } else {
          EXPECT_TRUE(i + 1 < text.size() && nonBreaking(text[i + 1])) << t.name << ": " << t.text;
        }
      }
  }
  // Requiring more than 90 signs keeps the test from passing when few or no signs are found.
  EXPECT_GT(checked, 90);
}

// Whether every '!' and '?' closes a '¡' or '¿' opened before it, and every
// one opened is closed.
bool SpanishMarksPair(std::string_view text) {
  int exclamations = 0;
  int questions = 0;
  for (const char32_t c : CodePoints(text)) {
    if (c == U'¡') ++exclamations;
    if (c == U'¿') ++questions;
    // For "¡¡¡Hola!!!" the counter goes up to 3 and back to 0, while "Hola!" drops to -1 at once.
    if (c == U'!' && --exclamations < 0) return false;
    if (c == U'?' && --questions < 0) return false;
  }
  return exclamations == 0 && questions == 0;
}

TEST(Texts, SpanishMarksOpenAndCloseInWhatIsShown) {
  // Entries shown one after the other, with names or numbers between them
  // that carry no marks, and what the program adds at the end.
  struct Shown {
    std::vector<Message> parts;
    const char* end;
  };
  // A phrase split over two entries is judged joined with a space, and a question mark is added
  // where the program adds one.
  const Shown composed[] = {
      {{msg::OneOfPlayer, msg::HasInterruptedGame}, ""},
      {{msg::PlayerClub2, msg::InterruptedTheGame}, ""},
      {{msg::PlayerClub3, msg::TimeIsUp}, ""},
      {{msg::TheFile, msg::HasIncorrectAttributesTheWorkOf}, ""},
      {{msg::WeHaveBeenWorkingOnThis, msg::AndWeWillBeHappyTo}, ""},
      {{msg::DoYouReallyWantToTransfer, msg::Zors}, "?"},
  };
  std::vector<bool> inComposition(kMessageCount, false);
  for (const Shown& shown : composed) {
    std::string text;
    for (Message part : shown.parts) {
      text += std::string(TextIn(part, SPA)) + " ";
      inComposition[part.index] = true;
    }
    text += shown.end;
    EXPECT_TRUE(SpanishMarksPair(text)) << text;
  }
  for (int i = 0; i < kMessageCount; ++i) {
    // The parts are judged only in their compositions, since a mark may open in one part and close
    // in the other.
    if (inComposition[i]) continue;
    EXPECT_TRUE(SpanishMarksPair(TextIn(Message{i}, SPA))) << kMessageNames[i];
  }
  for (int i = 0; i < kWordCount; ++i) EXPECT_TRUE(SpanishMarksPair(TextIn(Word{i}, SPA))) << kWordNames[i];
  EXPECT_FALSE(SpanishMarksPair("Hola!"));
  EXPECT_FALSE(SpanishMarksPair("¿Hola"));
  EXPECT_TRUE(SpanishMarksPair("¡¡¡Hola!!!"));
}

TEST(Texts, ChineseNamesTheRatingWithOneWord) {
  auto aboutRating = [](std::string_view english) {
    std::string lower(english);
    // Lowercasing lets one search find "Rating", "rating" and "rated".
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("rating") != std::string::npos || lower.find("rated") != std::string::npos;
  };
  int rated = 0;
  for (int i = 0; i < kMessageCount; ++i)
    if (aboutRating(TextIn(Message{i}, ENG))) {
      ++rated;
      EXPECT_NE(TextIn(Message{i}, CHI).find("等級分"), std::string_view::npos) << kMessageNames[i];
    }
  // At least eight matches keep the check from passing on an empty set.
  EXPECT_GE(rated, 8);
  EXPECT_NE(TextIn(word::ClubHeaderRating, CHI).find("等級分"), std::string_view::npos);
  // Words that mean points or ranking elsewhere and must not stand for it.
  const char* others[] = {"積分", "排名", "評分"};
  for (const char* other : others)
    for (const NamedText& t : TextsOf(CHI)) EXPECT_EQ(t.text.find(other), std::string_view::npos) << t.name;
}

// Deck names that are names rather than descriptions are treated one way in
// each language: the Latin-script languages keep them as they are, Chinese,
// Japanese and Korean write them in their own script. The English and Russian
// lists are the originals.
TEST(Texts, DeckNamesAreTreatedOneWayPerLanguage) {
  const Message names[] = {msg::Baronesse, msg::Corona, msg::Frankfurt, msg::Shakespeare,
                           msg::BigBen,    msg::Doods,  msg::Playboy,   msg::Diana,
                           msg::Satin,     msg::Maya,   msg::Bast};
  struct Way {
    int language;
    bool keepsTheName;
  };
  const Way ways[] = {{DEU, true},  {FRA, true},  {SPA, true},  {ITA, true},
                      {CZE, true},  {CHI, false}, {JAP, false}, {KOR, false}};
  for (const Way& way : ways)
    for (Message name : names) {
      const std::string_view text = TextIn(name, way.language);
      if (way.keepsTheName) {
        EXPECT_EQ(text, TextIn(name, ENG)) << LanguageCode(way.language);
      } else {
        bool latin = false;
        // Any ASCII letter counts as Latin. Bytes of other UTF-8 scripts are 0x80 or above and are
        // not letters to isalpha in the default locale.
        for (char c : text) latin = latin || std::isalpha(static_cast<unsigned char>(c));
        EXPECT_FALSE(latin) << kMessageNames[name.index] << " in " << LanguageCode(way.language) << ": " << text;
      }
    }
}

// Wordings where the plain translation of the English would say something
// else: the seat button stands alone, a blocked seat has not passed, a deal
// is not the whole game, the card-back option changes the back.
TEST(Texts, WordingsThatSayWhatTheProgramDoes) {
  struct Row {
    Message message;
    int language;
    const char* text;
  };
  const Row rows[] = {
      {msg::TakeThePlaceOf, DEU, "Platz nehmen"},
      {msg::TakeThePlaceOf, FRA, "Prendre place"},
      {msg::TakeThePlaceOf, SPA, "Ocupar asiento"},
      {msg::TakeThePlaceOf, ITA, "Prendi posto"},
      {msg::TakeThePlaceOf, KOR, "자리에 앉기"},
      {msg::NoMove, JAP, "打つ手なし"},
      {msg::NoMove, KOR, "낼 카드 없음"},
      {msg::CurrentDeal, CZE, "Aktuální rozdání"},
      {msg::Take, CHI, "吃牌"},
      {msg::Modification, CHI, "牌背更換"},
      {msg::OneOfPlayer, JAP, "プレーヤーの1人が"},
      {msg::HasInterruptedGame, JAP, "ゲームを中断しました！"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(TextIn(row.message, row.language), row.text)
        << kMessageNames[row.message.index] << " in " << LanguageCode(row.language);
  EXPECT_NE(TextIn(msg::CurrentDeal, CZE), TextIn(msg::CurrentGame, CZE));
}

TEST(Texts, ClubHeadersFitTheirFixedPitchColumns) {
  EXPECT_EQ(TextIn(word::ClubHeaderScore, ENG), " The members of club    Games    Score ");
  EXPECT_EQ(TextIn(word::ClubHeaderRating, ENG), " The members of club    Games   Rating ");
  for (Word header : {word::ClubHeaderScore, word::ClubHeaderRating}) {
    for (int lang = 0; lang < kLanguages; ++lang) {
      SCOPED_TRACE(LanguageCode(lang));
      const std::string_view text = TextIn(header, lang);
      const Measure m = MeasureUtf8(text);
      const bool cjk = lang == CHI || lang == JAP || lang == KOR;
      if (cjk) {
        // Wide characters take two cells each, so a CJK header has fewer characters but the same
        // 39 cells. For example, 31 characters with 8 wide ones fill 39 cells.
        EXPECT_GE(m.characters, 25);
        EXPECT_LE(m.characters, 31);
      } else {
        EXPECT_EQ(m.characters, 39);
      }
      EXPECT_EQ(m.cells, 39);
      EXPECT_EQ(text.front(), ' ');
      EXPECT_EQ(text.back(), ' ');
    }
  }
}

TEST(Texts, ClubHeaderFollowsTheTableMode) {
  SetCurrentLanguage(ENG);
  // Table mode 2 gives the Rating header and mode 1 gives the Score header.
  EXPECT_EQ(ClubHeaderText(2), " The members of club    Games   Rating ");
  EXPECT_EQ(ClubHeaderText(1), " The members of club    Games    Score ");
  SetCurrentLanguage(RUS);
  EXPECT_EQ(ClubHeaderText(2), TextIn(word::ClubHeaderRating, RUS));
  SetCurrentLanguage(ENG);
}

TEST(Texts, TitlesTheSameInEveryLanguage) {
  const std::pair<FixedTitleId, std::string_view> titles[] = {
      {FixedTitleId::AccountRating, "ACCOUNT. RATING. ALL GAMES"},
      {FixedTitleId::AccountScore, "ACCOUNT. SCORE. GAMES IN CYCLE"},
      {FixedTitleId::WindowsScore, "WINDOWS. SCORE. GAMES IN CYCLE"},
      {FixedTitleId::AndroidScore, "ANDROID. SCORE. GAMES IN CYCLE"},
      {FixedTitleId::OnlineTournament, "WINDOWS. ONLINE TOURNAMENT"},
      {FixedTitleId::LocalGamesWithPc, "WINDOWS. LOCAL GAMES WITH PC"},
      {FixedTitleId::NetGames, "WINDOWS. NET GAMES"},
      {FixedTitleId::WorldStats, "WORLD STATS"},
      {FixedTitleId::WorldOnlineTournament, "WORLD ONLINE TOURNAMENT"},
      {FixedTitleId::OnlineTopTen, "ONLINE TOP TEN"},
  };
  for (int lang = 0; lang < kLanguages; ++lang) {
    SetCurrentLanguage(lang);
    // The fixed titles ignore the current language, so the same text must come back for every one.
    for (const auto& [title, text] : titles) EXPECT_EQ(FixedTitle(title), text) << LanguageCode(lang);
  }
  SetCurrentLanguage(ENG);
}

TEST(Texts, ProductTitlesAndDates) {
  for (int lang : {ENG, DEU, JAP, KOR}) {
    EXPECT_EQ(TextIn(word::ProductTitle, lang), "Mervolina-Terna");
    EXPECT_EQ(TextIn(word::ProductTitleCaps, lang), "MERVOLINA3");
  }
  EXPECT_EQ(TextIn(word::ProductTitleCaps, RUS), "МЕРВОЛИНА3");
  EXPECT_EQ(TextIn(word::ReleaseDateText, ENG), "October 18, 2022");
  EXPECT_EQ(TextIn(word::ReleaseDateText, JAP), TextIn(word::ReleaseDateText, CHI));
}

TEST(Texts, WordTables) {
  SetCurrentLanguage(ENG);
  EXPECT_EQ(MonthName(1), "January");
  EXPECT_EQ(MonthName(12), "December");
  // Month 13 and unknown or "ALL" category codes give empty text.
  EXPECT_EQ(MonthName(13), "");
  EXPECT_EQ(ZodiacName(1), "Aries");
  EXPECT_EQ(ZodiacName(12), "Pisces");
  EXPECT_EQ(YearAnimalName(1), "Year Of The Rat");
  EXPECT_EQ(YearAnimalName(12), "Year Of The Pig");
  EXPECT_EQ(CategoryLabel("ENG"), "Holiday UK");
  EXPECT_EQ(CategoryLabel("ISP"), "Spanish holiday");
  EXPECT_EQ(CategoryLabel("KAT"), "Catholic feast");
  EXPECT_EQ(CategoryLabel("ZOR"), "");
  EXPECT_EQ(CategoryLabel("ALL"), "");
  EXPECT_EQ(AnniversarySuffix(), "-th anniversary");
  SetCurrentLanguage(RUS);
  EXPECT_EQ(MonthName(1), "Января");
  EXPECT_EQ(AnniversarySuffix(), "-я годовщина");
  const std::pair<int, const char*> suffixes[] = {{DEU, ". Jahrestag"}, {FRA, "-e anniversaire"},
                                                  {SPA, " aniversario"}, {CZE, ". výročí"}};
  for (const auto& [lang, suffix] : suffixes) EXPECT_EQ(TextIn(word::AnniversarySuffix, lang), suffix);
  SetCurrentLanguage(ENG);
}

TEST(Texts, CardsInWordsFollowEachLanguagesOrder) {
  struct Case {
    int lang, order, suit;
    std::string words;
  };
  const Case cases[] = {
      {ENG, 6, 1, "seven of hearts"}, {RUS, 13, 4, "туз пик"},       {DEU, 11, 4, "Pik-Dame"},
      {FRA, 13, 4, "as de pique"},    {SPA, 9, 3, "diez de tréboles"}, {CHI, 9, 1, "紅心10"},
      {ITA, 10, 2, "fante di quadri"}, {CZE, 1, 1, "dvojka srdcí"},  {JAP, 12, 3, "クラブのキング"},
      {KOR, 13, 2, "다이아몬드 에이스"},
  };
  for (const Case& c : cases) {
    SetCurrentLanguage(c.lang);
    EXPECT_EQ(CardWords(c.order, c.suit), c.words) << LanguageCode(c.lang);
  }
  for (int lang = 0; lang < kLanguages; ++lang) {
    SetCurrentLanguage(lang);
    std::set<std::string> all;
    for (int order = 1; order <= 13; ++order)
      for (int suit = 1; suit <= 4; ++suit) all.insert(CardWords(order, suit));
    EXPECT_EQ(all.size(), 52u) << "every card has words of its own in " << LanguageCode(lang);
    EXPECT_EQ(all.count(""), 0u) << LanguageCode(lang);
    // A '%' left in the words would be an unfilled format slot.
    for (const std::string& words : all) EXPECT_EQ(words.find('%'), std::string::npos) << words;
  }
  SetCurrentLanguage(ENG);
  const std::pair<int, int> outside[] = {{0, 1}, {14, 1}, {1, 0}, {1, 5}};
  // Order 0 or 14 and suit 0 or 5 fall outside 1 to 13 and 1 to 4, so they give empty text.
  for (const auto& [order, suit] : outside) EXPECT_EQ(CardWords(order, suit), "") << order << "," << suit;
}

TEST(Language, SuffixesCodesAndNames) {
  // Japanese and Korean share the "Eng" suffix.
  const char* suffixes[] = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Eng", "Eng"};
  for (int lang = 0; lang < kLanguages; ++lang) EXPECT_EQ(LanguageSuffix(lang), suffixes[lang]);
  EXPECT_EQ(LanguageName(RUS), "Русский");
  EXPECT_EQ(LanguageName(KOR), "한국인");
  EXPECT_EQ(LanguageCode(CZE), "CZE");
}

TEST(Language, OutOfRangeLeavesTheLanguageAlone) {
  SetCurrentLanguage(DEU);
  // Both values are outside the languages, so German stays current.
  SetCurrentLanguage(10);
  SetCurrentLanguage(-1);
  EXPECT_EQ(CurrentLanguage(), DEU);
  EXPECT_EQ(Text(msg::NewPlayer), "Neuer Spieler");
  SetCurrentLanguage(ENG);
}

// A player list file of the expected shape, with the given 17th line start.
std::string PlayerList(char russianFlag, int brokenLine = 0) {
  std::string file;
  for (int line = 1; line <= 17; ++line) {
    const int length = line <= 5 ? 59 : line <= 15 ? 26 : 28;
    std::string text(length - (line == brokenLine ? 1 : 0), '#');
    if (line == 17) text[0] = russianFlag;
    file += text + "\r\n";
  }
  return file;
}

TEST(Language, StartupLanguage) {
  struct Case {
    std::optional<char> flag;
    std::optional<std::string> playerList;
    int language;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, ENG},
      {'3', std::nullopt, FRA},
      {'9', std::nullopt, KOR},
      {'x', std::nullopt, ENG},
      {'0', PlayerList('1'), RUS},
      {'5', PlayerList('1'), RUS},
      {'5', PlayerList('0'), CHI},
      {'5', PlayerList('1', 3), CHI},   // a damaged file leaves the language alone
      {'5', PlayerList('1', 17), CHI},
      {'2', std::string("1\r\n"), DEU},
  };
  for (const Case& c : cases) {
    std::optional<std::string_view> file;
    if (c.playerList) file = *c.playerList;
    EXPECT_EQ(StartupLanguage(c.flag, file), c.language);
  }
  std::string noFinalBreak = PlayerList('1');
  // Cutting off the final CR LF must still leave the list recognised.
  noFinalBreak.resize(noFinalBreak.size() - 2);
  EXPECT_TRUE(PlayerListStartsRussian(noFinalBreak));
}

}  // namespace
}  // namespace mt
