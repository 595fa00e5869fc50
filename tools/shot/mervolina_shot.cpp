// mervolina-shot: renders a window of the program offscreen to a PNG, for
// the documentation and for looking at changes.
//   mervolina-shot [--window NAME] [--lang CODE] [--tab N] --size N (1-5)
//                  --seed S --moves K [--keys K1,K2...] --out FILE.png
//   mervolina-shot --record-gif FILE.gif --seed S
// The main window ("table", the default) plays K moves first (seat 3 by the
// computer's choice; 0 shows the opening position), then gets the keys;
// "start" and "menu" show it before a game. The other windows show the
// default settings; the account windows a sample member's session, the world
// top ten (on the table --tab + 1, the Windows table without it), the world
// write, the chat and the statistics a sample club.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QScreen>
#include <QPixmap>
#include <array>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "app/startup_records.h"
#include "radio/audio_stream.h"
#include "radio/radio_window.h"
#include "club/account_window.h"
#include "club/chat_window.h"
#include "club/passport_window.h"
#include "club/profile_window.h"
#include "club/stats_window.h"
#include "club/tournament_requests.h"
#include "club/world_read_window.h"
#include "club/world_write_window.h"
#include "core/turn.h"
#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/resource_library.h"
#include "records/count_window.h"
#include "records/end_game_window.h"
#include "records/welcome_window.h"
#include "records/history_window.h"
#include "records/top_ten_window.h"
#include "settings/options.h"
#include "settings/options_window.h"
#include "settings/speed_window.h"
#include "tools/cli/command_line.h"
#include "tools/match/match_play.h"
#include "util/program_folder.h"

namespace {

// What the command line asked for, and the settings the windows show.
struct Shot {
  int size = 1;
  unsigned long long seed = 1;
  int moves = 0;
  // Pressed on the table after the moves, such as Qt::Key_Right.
  std::vector<int> keys;
  std::optional<int> tab;  // only for windows with tabs
  mt::Options options;
  // What the record windows keep for the run.
  mt::OptionsWindowState optionsState;
  mt::HistoryChoice historyChoice;
};

std::string InProgramFolder(const char* name) { return (mt::ProgramFolder() + name).toStdString(); }

int CardsInHands(const mt::DealState& deal) { return deal.HandCount[1] + deal.HandCount[2] + deal.HandCount[3]; }

std::unique_ptr<QWidget> MakeTable(Shot& shot) {
  auto window = std::make_unique<mt::TForm1>(shot.size, shot.seed);
  window->SetSoundOn(false);
  window->SetFlyCards(false);
  window->show();
  window->StartGame("Mr.X");
  mt::Match& match = window->Game();
  if (shot.moves > 0) mt::PressAction(match);
  for (int played = 0, guard = 0; played < shot.moves && !match.deal.DealOver && guard < 500; ++guard) {
    const int before = CardsInHands(match.deal);
    if (match.deal.SeatToMove == mt::kPlayerSeat) mt::PlayerTurn(match);
    if (CardsInHands(match.deal) == before) mt::Tick(match);
    if (CardsInHands(match.deal) < before) ++played;
  }
  for (const int key : shot.keys) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &press);
  }
  return window;
}

// The start screen as it first shows.
std::unique_ptr<QWidget> MakeStart(Shot& shot) {
  auto window = std::make_unique<mt::TForm1>(shot.size, shot.seed);
  window->SetSoundOn(false);
  window->UseOptions(shot.options);
  window->ShowStartScreen();
  window->show();
  return window;
}

// The main menu at the size asked for, over the program folder's club list.
// How long the menu shot lets the club answer.
constexpr int kClubAnswerWaitMs = 600;

std::unique_ptr<QWidget> MakeMenu(Shot& shot) {
  shot.options.general.windowSize = static_cast<mt::WindowSize>(shot.size);
  auto window = std::make_unique<mt::TForm1>(shot.size, shot.seed);
  window->SetSoundOn(false);
  window->UseOptions(shot.options);
  window->show();
  window->LayoutMenu();
  // The board's figure and the sirens come when the club answers.
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < kClubAnswerWaitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return window;
}

std::unique_ptr<QWidget> MakeSpeed(Shot& shot) {
  auto window = std::make_unique<mt::TFormSpeed>(shot.options.general.flightSpeed, shot.options.design);
  window->show();
  return window;
}

std::unique_ptr<QWidget> MakeOptions(Shot& shot) {
  shot.optionsState.lastTab = shot.tab.value_or(0);
  const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1920, 1080);
  auto window = std::make_unique<mt::TFormOptions>(shot.options, shot.optionsState, mt::OptionsWindowActions{}, screen);
  window->show();
  return window;
}

// The program folder's own history and local top ten.
std::unique_ptr<QWidget> MakeHistory(Shot& shot) {
  const mt::HistoryPlace place = mt::HistoryPlaceIn(mt::ProgramFolder().toStdString(), mt::kLocalPlayerListName);
  auto window = std::make_unique<mt::TFHistory>(place, shot.historyChoice, shot.options.design);
  window->show();
  return window;
}

std::unique_ptr<QWidget> MakeTopTen(Shot& shot) {
  auto window = std::make_unique<mt::TFormTopTen>(InProgramFolder(mt::kLocalPlayerListName), false, shot.options.design,
                                                  shot.options.general.gifAnimation);
  window->show();
  return window;
}

// The count window of a new player's first deal.
std::unique_ptr<QWidget> MakeCount(Shot& shot) {
  const mt::GameStanding standing{1, 0, 0, 0, 0.0};
  auto window = std::make_unique<mt::TFormCount>("Mr.X", mt::CountOf(mt::CountGame::Computer, standing),
                                                 mt::CountGame::Computer, shot.options.design,
                                                 shot.options.general.gifAnimation);
  window->show();
  return window;
}

// The end of a game won against the computer, still on its last frame.
std::unique_ptr<QWidget> MakeEndGame(Shot& shot) {
  const mt::EndGameResult result{1, 350, mt::EndGameKind::Computer, 0};
  auto window = std::make_unique<mt::TFormEndGame>(result, shot.options.design, false, false);
  window->show();
  return window;
}

// One whole deal of three computer seats in the small window, recorded as
// the program records deals, its GIF file written to `file`. The player's
// files go to a folder of their own for the while.
int RecordGif(Shot& shot, mt::ManualClock& clock, const QString& file) {
  QTemporaryDir folder;
  mt::UseProgramFolder(folder.path() + "/");
  for (const char* name : {mt::kLocalPlayerListName, mt::kNetworkPlayerListName})
    QFile::copy(mt::ExecutableFolder() + name, folder.path() + "/" + name);
  shot.options.general.windowSize = mt::WindowSize::Small;
  shot.options.gif.saveGames = true;
  mt::TForm1 window(1, shot.seed);
  window.SetSoundOn(false);
  window.UseOptions(shot.options);
  window.show();
  window.StartGame("Mr.X");
  mt::Match& match = window.Game();
  mt::PressAction(match);
  for (int guard = 0; guard < 5000 && !match.deal.DealOver; ++guard) {
    if (match.deal.SeatToMove == mt::kPlayerSeat) mt::PlayerTurn(match);
    clock.Advance(mt::kDealTickMs);
  }
  const QStringList made = QDir(folder.path() + "/GIFGame").entryList({"*.gif"});
  if (!match.deal.DealOver || made.size() != 1) {
    std::fprintf(stderr, "mervolina-shot: the deal was not recorded\n");
    return 1;
  }
  QFile::remove(file);
  if (!QFile::copy(folder.path() + "/GIFGame/" + made[0], file)) {
    std::fprintf(stderr, "mervolina-shot: cannot write %s\n", qPrintable(file));
    return 1;
  }
  return 0;
}

// The welcome dialog of a new player.
std::unique_ptr<QWidget> MakeWelcome(Shot& shot) {
  auto window = std::make_unique<mt::TFormPassword>(mt::WelcomeRequest{}, mt::PlayerList{}, shot.options.lastName,
                                                    shot.options.design);
  window->show();
  return window;
}

// No club server answers the tool: the account windows show a session
// filled here instead.
class NoClub final : public mt::ClubPoster {
 public:
  std::optional<std::string> Post(std::string_view, const mt::ClubFields&) override { return std::nullopt; }
  std::optional<std::string> Get(std::string_view) override { return std::nullopt; }
};

// A member logged in for the rating, with results, a profile and a club
// around him (code page 1251 texts).
mt::ClubSession SampleSession() {
  mt::ClubSession session;
  session.state = mt::AccountState::RatingGame;
  mt::TZorUser& member = session.member;
  member.nick = "Mr.X";
  member.pw = "secret1";
  member.city = "Riga";
  member.country1 = "Latvia";
  member.country2 = "1-025";
  member.eMail = "mr.x@mail.lv";
  member.dateR = "18.10.2022";
  member.r04 = 250;
  member.info = {"Mister", "X", "Cards after work", "+371 2000 0000", "mr.x@mail.lv", "mr.x.cards", "mrx.lv",
                 "", "vk.com/mrx", "@mrx", "", "", "", ""};
  mt::TZorGame game;
  game.kon = 146;
  game.best = 312;
  game.rating = 4.25;
  game.sessions = 7;
  game.konL = 6;
  game.score = 58;
  session.results = game;
  session.place = 3;
  session.memberCount = 1278;
  session.topTen = std::vector<mt::TZorTop10>{
      {"Anna", "Kiev", "1-047", 'W', 6.125},        {"Boris", "Moscow", "1-001", 'M', 5.5},
      {"Mr.X", "Riga", "1-025", 'M', 4.25},          {"Lucia", "Lima", "4-011", 'W', 3.875},
      {"Kenji", "Osaka", "2-020", 'M', 3.5},         {"Ada", "Lagos", "6-039", 'W', 2.75},
      {"Jack", "Perth", "5-002", 'M', 2.5},          {"Marie", "Lyon", "1-015", 'W', 1.625},
      {"Sam", "Boston", "3-033", 'M', 1.5},          {"Olga", "Minsk", "1-005", 'W', 0.875},
  };
  session.president = mt::TInfo14{"Anna", "K.", "Queen of clubs", "", "anna@club.ua", "anna.k", "anna.ua", "",
                                  "vk.com/anna", "@anna", "", "", "", ""};
  session.accountFileExists = true;
  return session;
}

std::unique_ptr<QWidget> MakeAccount(Shot& shot) {
  static NoClub club;
  static mt::ClubSession session = SampleSession();
  auto window = std::make_unique<mt::TFAcc1>(session, club, std::string(), QUrl(), shot.options.design);
  window->show();
  window->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(shot.tab.value_or(0));
  return window;
}

std::unique_ptr<QWidget> MakeProfile(Shot& shot) {
  static NoClub club;
  static mt::ClubSession session = SampleSession();
  auto window = std::make_unique<mt::TFAcc2>(session, club, shot.options.design);
  window->show();
  return window;
}

// The club's score tables, chat and statistics as the tool shows them:
// every request gets a sample answer of its kind (code page 1251 texts).
class SampleClub final : public mt::ClubPoster {
 public:
  std::optional<std::string> Post(std::string_view path, const mt::ClubFields& fields) override {
    const auto has = [&fields](std::string_view name) {
      for (const auto& field : fields)
        if (field.first == name) return true;
      return false;
    };
    const auto value = [&fields](std::string_view name) {
      for (const auto& field : fields)
        if (field.first == name) return field.second;
      return std::string();
    };
    if (path == mt::kAccountScriptPath) return kTopTen;
    if (path == mt::kTablesScriptPath) return kTournament;
    if (path == mt::kStatsScriptPath) return kStats;
    if (has("rgid")) return std::string("$4817$");
    if (value("gid") == "100") return has("score") ? std::string("$4312$") : kChat;
    if (has("score")) return std::string("$37$");
    if (has("nick")) return kAround;
    return kScores;
  }
  std::optional<std::string> Get(std::string_view) override { return std::nullopt; }

 private:
  static constexpr char kTopTen[] =
      "$1 Anna Kiev Ukraine 1-047 W 6.125*$2 Boris Moscow Russia 1-001 M 5.5*$3 Mr.X Riga Latvia 1-025 M 4.25*"
      "$4 Lucia Lima Peru 4-011 W 3.875*$5 Kenji Osaka Japan 2-020 M 3.5*";
  static constexpr char kScores[] =
      "$1 67 196 Anna 1-047 Kiev W 5.7f # #*$2 67 181 Boris 1-001 Moscow M 5.7f # #*"
      "$3 67 174 Lucia 4-011 Lima W 5.7f # #*$4 67 160 Kenji 2-020 Osaka M 5.7f # #*"
      "$5 67 152 \xC2\xE5\xF0\xE0 1-001 \xCC\xEE\xF1\xEA\xE2\xE0 W 5.7f # #*$6 67 149 Jack 5-002 Perth M 5.7f # #*"
      "$7 67 141 Marie 1-015 Lyon W 5.7f # #*$8 67 137 Sam 3-033 Boston M 5.7f # #*"
      "$9 67 130 Olga 1-005 Minsk W 5.7f # #*$10 67 126 Ada 6-039 Lagos W 5.7f # #*";
  static constexpr char kAround[] =
      "$35 67 64 Pavel 1-001 Omsk M 5.7f # #*$36 67 61 Eva 1-010 Brno W 5.7f # #*"
      "$37 67 58 Incognito 1-001 Moscow M 5.7f # #*$38 67 55 Tom 1-048 Leeds M 5.7f # #*";
  static constexpr char kTournament[] =
      "$1 Kenji Osaka 2-020 M 44*$2 Anna Kiev 1-047 W 39*$3 Boris Moscow 1-001 M 31*$4 Ada Lagos 6-039 W 27*";
  static constexpr char kStats[] = "$51204 8017 442 Anna 150321 3120 92011 58004 6410 1207 0 0 0 0 0 0 0 #*";
  static constexpr char kChat[] =
      "$1 100 4311 Anna 1-047 Kiev W 5.7f 12:05:33_09.10.2022_Mervolina-Terna Good_evening,_everybody!*"
      "$2 100 4310 Boris 1-001 Moscow M 5.7f 12:04:10_09.10.2022_Mervolina-Terna Who_plays_a_cycle_tonight*"
      "$3 100 4309 \xC2\xE5\xF0\xE0 1-001 \xCC\xEE\xF1\xEA\xE2\xE0 W 5.7f 11:58:02_09.10.2022_Mervolina-Terna "
      "\xCF\xF0\xE8\xE2\xE5\xF2_\xE2\xF1\xE5\xEC!*"
      "$4 100 4308 Kenji 2-020 Osaka M 5.7f 11:40:45_09.10.2022_Mervolina-Terna Nice_game,_thanks*"
      "$5 100 4307 Lucia 4-011 Lima W 5.7f 11:12:00_09.10.2022_Mervolina-Terna Hola!*";
};

// The passport the club windows send under.
void SamplePassport(mt::Options& options) {
  options.worldTopTen.nick = "Incognito";
  options.worldTopTen.countryCode = "1-001";
  options.worldTopTen.city = "Moscow";
}

std::unique_ptr<QWidget> MakeWorldRead(Shot& shot) {
  static SampleClub club;
  static mt::ClubSession session = SampleSession();
  SamplePassport(shot.options);
  const auto table = static_cast<mt::WorldTable>(shot.tab.value_or(2) + 1);
  auto window = std::make_unique<mt::TFormServerRead>(club, mt::kRecordsScriptPath, session, shot.options,
                                                      mt::ProgramFolder().toStdString(), table);
  window->show();
  return window;
}

// After the score was sent, with its place.
std::unique_ptr<QWidget> MakeWorldWrite(Shot& shot) {
  static SampleClub club;
  SamplePassport(shot.options);
  auto window = std::make_unique<mt::TFormServerWrite>(club, mt::kRecordsScriptPath, shot.options, 58, "shot-game");
  window->show();
  window->findChild<QAbstractButton*>("Button3")->click();
  return window;
}

std::unique_ptr<QWidget> MakePassport(Shot& shot) {
  SamplePassport(shot.options);
  auto window = std::make_unique<mt::TFormServerInfo>(shot.options.worldTopTen, shot.options.design);
  window->show();
  return window;
}

// Two messages the player has not seen yet.
std::unique_ptr<QWidget> MakeChat(Shot& shot) {
  static SampleClub club;
  static mt::ClubSession session = SampleSession();
  static QTemporaryDir folder;
  static mt::ChatState chat{{4309, false, false}, 0};
  SamplePassport(shot.options);
  auto window = std::make_unique<mt::TFormChat>(club, mt::kRecordsScriptPath, session, shot.options, chat,
                                                (folder.path() + "/" + mt::kChatFileName).toStdString());
  window->show();
  return window;
}

// The radio window over the delivered station list, the radio switched off.
std::unique_ptr<QWidget> MakeRadio(Shot& shot) {
  static mt::InternetRadio radio;
  radio.SetUp(mt::ParentFolder() + "ZorRadio.rad", std::string());
  auto window = std::make_unique<mt::TFormRadio>(radio, shot.options.design, shot.options.fonts);
  window->show();
  return window;
}

std::unique_ptr<QWidget> MakeStats(Shot& shot) {
  static SampleClub club;
  static mt::ClubSession session = SampleSession();
  SamplePassport(shot.options);
  auto window = std::make_unique<mt::TFStat>(club, mt::kStatsScriptPath, session, shot.options.worldTopTen, false,
                                             shot.options.design, [] {});
  window->show();
  return window;
}

// The windows the tool shows. A window with tabs reads Shot::tab.
struct WindowEntry {
  std::string_view name;
  int tabs;
  std::unique_ptr<QWidget> (*make)(Shot&);
};
constexpr WindowEntry kWindows[] = {
    {"table", 0, MakeTable},
    {"start", 0, MakeStart},
    {"menu", 0, MakeMenu},
    {"speed", 0, MakeSpeed},
    {"options", 9, MakeOptions},
    {"history", 0, MakeHistory},
    {"topten", 0, MakeTopTen},
    {"count", 0, MakeCount},
    {"endgame", 0, MakeEndGame},
    {"welcome", 0, MakeWelcome},
    {"TFAcc1", mt::kAccountPages, MakeAccount},
    {"TFAcc2", 0, MakeProfile},
    {"TFormServerRead", mt::kWorldTables, MakeWorldRead},
    {"TFormServerWrite", 0, MakeWorldWrite},
    {"TFormServerInfo", 0, MakePassport},
    {"TFormChat", 0, MakeChat},
    {"TFStat", 0, MakeStats},
    {"TFormRadio", 0, MakeRadio},
};

std::array<std::string_view, std::size(kWindows)> WindowNames() {
  std::array<std::string_view, std::size(kWindows)> names;
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = kWindows[i].name;
  return names;
}

std::array<std::string_view, mt::KOR + 1> LanguageCodes() {
  std::array<std::string_view, mt::KOR + 1> codes;
  for (int i = mt::ENG; i <= mt::KOR; ++i) codes[static_cast<std::size_t>(i)] = mt::LanguageCode(i);
  return codes;
}

template <typename Names>
std::string Joined(const Names& names, std::string_view separator) {
  std::string joined;
  for (const std::string_view name : names) {
    if (!joined.empty()) joined += separator;
    joined += name;
  }
  return joined;
}

// "Right,Up,Space": the keys as Qt names them; nothing for a name it does not know.
std::optional<std::vector<int>> KeyCodes(const std::string& names) {
  std::vector<int> keys;
  for (const QString& name : QString::fromStdString(names).split(',')) {
    const QKeySequence sequence = QKeySequence::fromString(name.trimmed(), QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier ||
        sequence[0].key() == Qt::Key_unknown)
      return std::nullopt;
    keys.push_back(sequence[0].key());
  }
  return keys;
}

std::string Usage() {
  return "usage: mervolina-shot [--window " + Joined(WindowNames(), "|") + "] [--lang " + Joined(LanguageCodes(), "|") +
         "]\n                      [--tab N (0-8)] --size N (1-5) --seed S --moves K [--keys K1,K2...] --out FILE.png\n"
         "       mervolina-shot --record-gif FILE.gif --seed S\n";
}

}  // namespace

int main(int argc, char** argv) {
  Shot shot;
  const WindowEntry* window = &kWindows[0];
  int language = mt::ENG;
  QString out;
  QString recordGif;
  mt::CommandLine args(argc, argv);
  while (const auto flag = args.NextFlag()) {
    if (*flag == "--size") {
      if (const auto value = args.Number(1, 5)) shot.size = static_cast<int>(*value);
    } else if (*flag == "--seed") {
      if (const auto value = args.Number(1, std::numeric_limits<unsigned long long>::max())) shot.seed = *value;
    } else if (*flag == "--moves") {
      if (const auto value = args.Number(0, 100)) shot.moves = static_cast<int>(*value);
    } else if (*flag == "--keys") {
      if (const auto value = args.Text()) {
        if (const auto keys = KeyCodes(*value))
          shot.keys = *keys;
        else
          args.Refuse("--keys needs key names such as Right,Up,Space, not \"" + *value + "\"");
      }
    } else if (*flag == "--tab") {
      if (const auto value = args.Number(0, 8)) shot.tab = static_cast<int>(*value);
    } else if (*flag == "--window") {
      if (const auto index = args.OneOf(WindowNames())) window = &kWindows[*index];
    } else if (*flag == "--lang") {
      if (const auto index = args.OneOf(LanguageCodes())) language = static_cast<int>(*index);
    } else if (*flag == "--record-gif") {
      if (const auto value = args.Text()) recordGif = QString::fromLocal8Bit(value->c_str());
    } else if (*flag == "--out") {
      if (const auto value = args.Text()) out = QString::fromLocal8Bit(value->c_str());
    } else {
      args.Unknown();
    }
  }
  if (shot.tab && window->tabs == 0)
    args.Refuse("--tab: the window \"" + std::string(window->name) + "\" has no tabs");
  else if (shot.tab && *shot.tab >= window->tabs)
    args.Refuse("--tab: the window \"" + std::string(window->name) + "\" has tabs 0-" +
                std::to_string(window->tabs - 1));
  if (out.isEmpty() && recordGif.isEmpty()) args.Refuse("--out is missing");
  if (args.Failed()) {
    std::fprintf(stderr, "mervolina-shot: %s\n%s", args.Error().c_str(), Usage().c_str());
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // The menu's music player opens its stream as the program would.
  mt::ChooseMediaBackend();
  QApplication app(argc, argv);
  mt::InitProgramResources();
  mt::InstallFontSubstitutes();
  mt::SetLanguage(language);
  // The computer's pauses and the windows' animations pass at once on a
  // clock of the tool's own.
  mt::ManualClock clock;
  mt::SetProgramClock(&clock);
  if (!recordGif.isEmpty()) return RecordGif(shot, clock, recordGif);
  const std::unique_ptr<QWidget> shown = window->make(shot);
  app.processEvents();
  if (!shown->grab().save(out, "PNG")) {
    std::fprintf(stderr, "mervolina-shot: cannot write %s\n", qPrintable(out));
    return 1;
  }
  return 0;
}
