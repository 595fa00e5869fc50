#include <gtest/gtest.h>

#include <string>

#include "lang/language.h"
#include "lang/text_tables.h"

namespace mt {
namespace {

// Characters (code points) of a UTF-8 text, and its width in a fixed-pitch
// font where Chinese, Japanese and Korean characters take two cells.
struct Measure {
  int characters = 0;
  int cells = 0;
};
Measure MeasureUtf8(std::string_view text) {
  Measure m;
  for (size_t i = 0; i < text.size();) {
    const unsigned char b = text[i];
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    unsigned cp = length == 1 ? b : b & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) cp = cp << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                      (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                      (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6);
    ++m.characters;
    m.cells += wide ? 2 : 1;
    i += length;
  }
  return m;
}

TEST(Texts, EveryEntryHasATextInEveryLanguage) {
  EXPECT_EQ(kMessageCount, 394);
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
    const bool english = TextIn(Message{i}, ENG).find("\n\r") != std::string_view::npos;
    for (int lang = 1; lang < kLanguages; ++lang)
      EXPECT_EQ(TextIn(Message{i}, lang).find("\n\r") != std::string_view::npos, english)
          << kMessageNames[i] << " in " << LanguageCode(lang);
  }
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
  EXPECT_EQ(ClubHeaderText(2), " The members of club    Games   Rating ");
  EXPECT_EQ(ClubHeaderText(1), " The members of club    Games    Score ");
  SetCurrentLanguage(RUS);
  EXPECT_EQ(ClubHeaderText(2), TextIn(word::ClubHeaderRating, RUS));
  SetCurrentLanguage(ENG);
}

TEST(Texts, TitlesTheSameInEveryLanguage) {
  for (int lang = 0; lang < kLanguages; ++lang) {
    SetCurrentLanguage(lang);
    EXPECT_EQ(FixedTitle(FixedTitleId::OnlineTournament), "WINDOWS. ONLINE TOURNAMENT");
    EXPECT_EQ(FixedTitle(FixedTitleId::LocalGamesWithPc), "WINDOWS. LOCAL GAMES WITH PC");
    EXPECT_EQ(FixedTitle(FixedTitleId::NetGames), "WINDOWS. NET GAMES");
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

TEST(Language, SuffixesCodesAndNames) {
  const char* suffixes[] = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Eng", "Eng"};
  for (int lang = 0; lang < kLanguages; ++lang) EXPECT_EQ(LanguageSuffix(lang), suffixes[lang]);
  EXPECT_EQ(LanguageName(RUS), "Русский");
  EXPECT_EQ(LanguageName(KOR), "한국인");
  EXPECT_EQ(LanguageCode(CZE), "CZE");
}

TEST(Language, OutOfRangeLeavesTheLanguageAlone) {
  SetCurrentLanguage(DEU);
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
  noFinalBreak.resize(noFinalBreak.size() - 2);
  EXPECT_TRUE(PlayerListStartsRussian(noFinalBreak));
}

}  // namespace
}  // namespace mt
