#pragma once
// The options window: nine tabs over the settings. Every change acts at once
// on the caller's Options and is reported through the caller's actions where
// the program applies it live; nothing is confirmed, undone or written here.

#include <QDialog>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "presentation/card_pictures.h"
#include "settings/options.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace mt {

class TZorCardsButton;

// The tabs in the order they stand.
enum class OptionsTab : int { General, Cards, Decks, Game, Fonts, Background, SaveGames, Libraries, Design };
inline constexpr int kOptionsTabs = 9;

// What the window remembers between openings in one run (the caller keeps it).
struct OptionsWindowState {
  int lastTab = 0;
};

// What the program does when a setting changes; an empty one does nothing.
// Each is called after the Options already hold the new value; the window
// reads the Options again afterwards, so a fallback the program takes (an
// unloadable deck, back or background) shows at once.
struct OptionsWindowActions {
  std::function<void()> sound, music, gifAnimation, flyCards, ownCursor, newButtons, netGame;
  std::function<void()> windowSize;
  // After SetLanguage has relabelled every window: what else follows the
  // language (the holiday calendar of the main menu).
  std::function<void()> language;
  std::function<void()> deck, backs, background;
  std::function<void()> fonts;  // the main menu fonts
  std::function<void()> design;
  std::function<void()> salute;
  std::function<void()> radioList;
  // Modal windows of their own: "Speed" relabels its button after it.
  std::function<void()> speed;
  std::function<void()> passport;
  // Fetches library `number`; the download buttons are refreshed after it.
  std::function<void(int number)> download;
  // Shows the notice window with one line; when empty the window shows it itself.
  std::function<void(const QString& line)> notice;
};

// ---------------------------------------------------------------- plain rules

// The window sizes the list offers on a screen: 1-5 without the ones the
// screen cannot hold, but always the size in force, so the list never shows
// an empty choice.
std::vector<int> WindowSizesForScreen(QSize screen, int current);
// "760 x 500" ... ; empty for full screen.
QString WindowSizeText(int size);

// The "Modification" radio group: the choice shown (0 by weekday, 1 always
// one, 2 random) and which choices may be taken, for a back style.
struct ModificationState {
  int choice = 0;
  std::array<bool, 3> enabled{true, true, false};
};
// On show, from the settings.
ModificationState ModificationOnShow(int backStyle, bool alwaysOneBack);
// After a back style was chosen, with the choice shown before.
ModificationState ModificationAfterBackStyle(int backStyle, int shownChoice);

// The font roles of the "Fonts" tab in list order: decor, serif, fixed, courier.
inline constexpr int kFontRoles = 4;
FontRole& FontRoleAt(FontOptions& fonts, int role);
// Takes a percentage in 50-150 and ignores any other.
bool SetFontScale(FontRole& role, int percent);

// "Auxiliary Window Design": entry 0 design 2, 1 design 1, 2 design 3, 3 dark.
int WindowDesignEntry(const DesignOptions& design);
void SetWindowDesignEntry(DesignOptions& design, int entry);
// Whether the designs chosen draw from the skin library.
bool DesignNeedsSkin(const DesignOptions& design);
// The background lists stand idle while both the menu and the table wear the skin.
bool BackgroundListsEnabled(const DesignOptions& design);

// ---------------------------------------------------------------- the window

class TFormOptions : public QDialog {
 public:
  // `screen` is the size of the screen the main window stands on.
  TFormOptions(Options& options, OptionsWindowState& state, OptionsWindowActions actions, QSize screen,
               QWidget* parent = nullptr);
  ~TFormOptions() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QWidget* MakeGeneralTab();
  QWidget* MakeCardsTab();
  QWidget* MakeDecksTab();
  QWidget* MakeGameTab();
  QWidget* MakeFontsTab();
  QWidget* MakeBackgroundTab();
  QWidget* MakeSaveGamesTab();
  QWidget* MakeLibrariesTab();
  QWidget* MakeDesignTab();
  void Connect();
  // A download button for library `number`; a library may have one on its own tab besides the "DLL" tab.
  TZorCardsButton* MakeDownloadButton(int number, const QString& name, QWidget* parent);
  QWidget* DownloadRow(std::initializer_list<int> numbers, const char* tabName, QWidget* parent);

  void Relabel();
  void FillLists();
  void LoadControls();
  void LoadFontRole();
  void UpdateEnabled();
  void ApplyDesign();
  void DrawPreviews();
  void RefreshDownloadButtons();
  void Notice(const QString& line);
  bool SkinAvailable() const;
  static void Call(const std::function<void()>& action);

  void OnWindowSize();
  void OnLanguage();
  void OnDeck();
  void OnBackStyle();
  void OnModification();
  void OnBackground();
  void OnFontFace();
  void OnFontScale();
  void OnFontDefault();
  void OnDesign(int list);

  Options& options_;
  OptionsWindowState& state_;
  OptionsWindowActions actions_;
  QSize screen_;
  CardPictures preview_;
  bool loading_ = false;  // controls being set from the settings, not by the player
  int shownModification_ = 0;

  QLabel* header_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  TZorCardsButton* ok_ = nullptr;

  // General
  QGroupBox* multimedia_ = nullptr;
  QCheckBox *sound_ = nullptr, *music_ = nullptr, *gif_ = nullptr, *fly_ = nullptr, *cursor_ = nullptr,
            *newButtons_ = nullptr, *spokenCards_ = nullptr, *net_ = nullptr;
  TZorCardsButton *speed_ = nullptr, *passport_ = nullptr;
  QComboBox *windowSize_ = nullptr, *language_ = nullptr;
  // Cards and decks
  QComboBox *decks_ = nullptr, *backs_ = nullptr;
  QLabel *deckPreview_ = nullptr, *backPreview_ = nullptr;
  QGroupBox* modification_ = nullptr;
  std::array<QRadioButton*, 3> modificationChoices_{};
  // Game
  QGroupBox* gameMain_ = nullptr;
  QCheckBox* figures_ = nullptr;
  // The strength of the computer at seats 1 and 2.
  std::array<QLabel*, 2> strengthLabels_{};
  std::array<QComboBox*, 2> strengths_{};
  // Fonts
  QComboBox *fontRole_ = nullptr, *fontFace_ = nullptr;
  QLabel *scaleLabel_ = nullptr, *attention_ = nullptr;
  QSpinBox* fontScale_ = nullptr;
  TZorCardsButton* fontDefault_ = nullptr;
  // Background
  QGroupBox* background_ = nullptr;
  QComboBox *backgroundKind_ = nullptr, *backgroundColour_ = nullptr;
  // Save games
  QGroupBox* saveGames_ = nullptr;
  QCheckBox* saveGif_ = nullptr;
  QComboBox* gifSource_ = nullptr;
  QLabel* gifDelayLabel_ = nullptr;
  QSpinBox* gifDelay_ = nullptr;
  // Libraries
  QGroupBox *downloads_ = nullptr, *radio_ = nullptr;
  std::vector<TZorCardsButton*> downloadButtons_;
  std::array<QRadioButton*, 2> radioChoices_{};
  // Design
  QLabel *menuDesignLabel_ = nullptr, *tableDesignLabel_ = nullptr, *windowDesignLabel_ = nullptr;
  QComboBox *menuDesign_ = nullptr, *tableDesign_ = nullptr, *windowDesign_ = nullptr;
  QGroupBox* salute_ = nullptr;
  QCheckBox *saluteButtons_ = nullptr, *saluteCards_ = nullptr;
};

}  // namespace mt
