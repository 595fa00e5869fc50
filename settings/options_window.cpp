/*
 * Builds and runs the options dialog: nine tabs of Qt controls bound to an Options object held by
 * reference, plus free rules the dialog relies on (window sizes for a screen, the
 * back-modification state, font role lookup, window design entries). The constructor builds the
 * tabs and then wires every control in Connect. Each showEvent sets all texts through Relabel and
 * FillLists, loads the controls from options_, applies the design and draws the card previews. A
 * control handler writes straight into options_ and calls the matching OptionsWindowActions
 * callback when one is set. While the code itself sets controls, loading_ is raised so that
 * handlers do nothing.
 */
#include "settings/options_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "lang/apply_language.h"
#include "lang/text_ids.h"
#include "platform/fonts.h"
#include "presentation/card_tables.h"
#include "presentation/cards_button.h"
#include "presentation/library_download.h"
#include "presentation/notice_window.h"
#include "presentation/option_fonts.h"
#include "presentation/picture_tools.h"
#include "presentation/resource_library.h"
#include "presentation/table_layout.h"

namespace mt {
namespace {

// The list index is the deck style itself: OnDeck stores currentIndex as deckStyle and
// LoadControls selects by it, so this order must match the styles' numbering.
constexpr std::array<Message, kDecks> kDeckNames = {
    msg::Classical1, msg::Medieval1, msg::Modern, msg::AncientEgypt, msg::Baronesse, msg::Celtic,
    msg::Corona, msg::Crown, msg::EnglishPattern, msg::Frankfurt, msg::HistoricalCostumes, msg::NativeAmericans,
    msg::OldGardenRoses, msg::Parrots, msg::Royal, msg::Shakespeare, msg::BigBen, msg::FourReignsOfEnglishHistory,
    msg::LargePrintLondon, msg::Classical2, msg::Hearts, msg::Seasons, msg::RhineStyle, msg::Medieval2,
    msg::Doods, msg::Playboy, msg::Epic, msg::USSR, msg::Plastic, msg::SkatGermanSuits,
    msg::SkatTournamentSuits, msg::SkatFrenchSuits, msg::WhitePalekh, msg::Diana, msg::Princely,
    msg::ForSolitaires, msg::Satin, msg::Slavic, msg::Maya, msg::Bast, msg::French,
    msg::Spanish1, msg::Spanish2, msg::Spanish3, msg::Spanish4, msg::Chinese, msg::Italian, msg::Czech};

// Indexed by backStyle, as OnBackStyle and LoadControls use the list index directly.
constexpr std::array<Message, kBackStyles> kBackNamesShown = {
    msg::Classical1, msg::Medieval1, msg::Medieval2, msg::Carpet, msg::Cross, msg::Chess, msg::Diamond,
    msg::Knightly, msg::Animals, msg::Flowers, msg::Places, msg::Other, msg::Russian};

// Background kinds count from 1, so entry i stands for kind i + 1 (see OnBackground and
// LoadControls).
constexpr std::array<Message, kBackgroundKinds> kBackgroundKindNames = {
    msg::Sun, msg::Felt, msg::Gradient, msg::Cloth, msg::CarpetDeck,
    msg::Tree, msg::Casino, msg::Pattern, msg::Silk, msg::Ornament};

// Colours count from 0, so the list index is the colour value itself.
constexpr std::array<Message, 7> kBackgroundColourNames = {msg::Green,  msg::Red,       msg::Orang,   msg::Yellow,
                                                           msg::LightBlue, msg::DarkBlue, msg::Violet};

// Entry i names window size i + 1; FillLists looks names up by size minus one.
constexpr std::array<Message, 5> kWindowSizeNames = {msg::SmallWindow, msg::FullScreen, msg::AverageWindow1,
                                                     msg::AverageWindow2, msg::LargeWindow};

// Indexed by the entry number of WindowDesignEntry: 0 is Design2, 1 is Design1, 2 is Design3 and 3
// is the dark design.
constexpr std::array<Message, 4> kWindowDesignNames = {msg::GrayConcise, msg::GrayAristocratic,
                                                       msg::GrayWithRedRibbons, msg::Purple};

// The program's own faces come first in the font list: they are the names
// the settings hold, whatever families stand for them here.
constexpr std::array<const char*, 5> kProgramFaces = {"Comic Sans MS", "Courier New", "Arial", "Fixedsys",
                                                      "Times New Roman"};

// The smallest screen width and height a window size needs. Sizes with no entry here fit any
// screen.
struct SizeNeed {
  int size, width, height;
};
// Size 5 is offered only on a screen of at least 1520 x 1020.
constexpr std::array<SizeNeed, 3> kSizeNeeds = {{{5, 1520, 1020}, {4, 1290, 870}, {3, 990, 670}}};

// Four cards are drawn 63 pixels apart, each 71 wide. The last starts at 3 x 63 = 189 and ends at
// 189 + 71 = 260.
constexpr int kPreviewWidth = 189 + 71;
// The height of one card.
constexpr int kPreviewHeight = 96;
// Also the height over which ApplyDesign's gradient runs.
constexpr int kHeaderHeight = 48;

// Each byte becomes one character of the same code.
QString Latin(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QCheckBox* NamedCheck(const char* name, QWidget* parent) {
  auto* box = new QCheckBox(parent);
  box->setObjectName(name);
  return box;
}

QComboBox* NamedCombo(const char* name, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  // The list widens to fit its longest entry.
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

TZorCardsButton* NamedButton(const QString& name, QWidget* parent) {
  auto* button = new TZorCardsButton(parent);
  button->setObjectName(name);
  // Switched off so that Enter does not fall to whichever bar has focus; the constructor turns it
  // back on for the OK button only.
  button->setAutoDefault(false);
  return button;
}

QLabel* NamedLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

QGroupBox* NamedGroup(const char* name, QWidget* parent) {
  auto* group = new QGroupBox(parent);
  group->setObjectName(name);
  return group;
}

// Sets a list's entries, keeping their count when only the language changed.
void SetEntries(QComboBox* box, const QStringList& entries) {
  // When the count is unchanged (a language switch), texts are replaced in place, which keeps the
  // current selection. Clearing would drop the selection to -1.
  if (box->count() == entries.size()) {
    for (int i = 0; i < entries.size(); ++i) box->setItemText(i, entries[i]);
    return;
  }
  box->clear();
  box->addItems(entries);
}

template <std::size_t N>
QStringList Texts(const std::array<Message, N>& messages) {
  // Texts come in array order, so list indices keep meaning the same values.
  QStringList texts;
  for (const Message message : messages) texts << QText(message);
  return texts;
}

}  // namespace

// ---------------------------------------------------------------- plain rules

std::vector<int> WindowSizesForScreen(QSize screen, int current) {
  // Offers every size of kWindowSizeRange that fits the screen, plus the current one even when it
  // does not fit, so the list can still show it. On a 1280 x 1024 screen, sizes 4 and 5 are too
  // wide and size 3 fits; size 4 still appears if it is the current size.
  std::vector<int> sizes;
  for (int size = kWindowSizeRange.low; size <= kWindowSizeRange.high; ++size) {
    const auto need = std::find_if(kSizeNeeds.begin(), kSizeNeeds.end(), [&](const SizeNeed& n) { return n.size == size; });
    const bool fits = need == kSizeNeeds.end() || (screen.width() >= need->width && screen.height() >= need->height);
    if (fits || size == current) sizes.push_back(size);
  }
  return sizes;
}

// The tooltip shows the pixel size. Size 2, and any other number without a case, gets an empty
// tip.
QString WindowSizeText(int size) {
  switch (size) {
    case 1: return QStringLiteral("760 x 500");
    case 3: return QStringLiteral("990 x 650");
    case 4: return QStringLiteral("1290 x 850");
    case 5: return QStringLiteral("1520 x 1000");
    default: return {};
  }
}

namespace {
bool TenBacks(int backStyle) {
  // The range check comes first, so the table is never indexed with an out-of-range style.
  return kBackStyleRange.Holds(backStyle) && kBackStyleTable[static_cast<std::size_t>(backStyle)].backs == 10;
}
}  // namespace

// Only 1 or 0 is passed, so the random choice (2) shows on load only for styles with ten backs.
ModificationState ModificationOnShow(int backStyle, bool alwaysOneBack) {
  return ModificationAfterBackStyle(backStyle, alwaysOneBack ? 1 : 0);
}

// Styles with ten backs force choice 2 and enable only the third button. Other styles enable the
// first two, and a shown 2 falls back to 0. Moving from a ten-back style, where 2 is shown, to
// another style therefore gives choice 0.
ModificationState ModificationAfterBackStyle(int backStyle, int shownChoice) {
  if (TenBacks(backStyle)) return {2, {false, false, true}};
  return {shownChoice == 2 ? 0 : shownChoice, {true, true, false}};
}

// Role numbers follow the fontRole_ list: 0 large, 1 small, 2 and 3 special. Any other number,
// including -1, gives the decor role.
FontRole& FontRoleAt(FontOptions& fonts, int role) {
  switch (role) {
    case 1: return fonts.serif;
    case 2: return fonts.fixed;
    case 3: return fonts.courier;
    default: return fonts.decor;
  }
}

bool SetFontScale(FontRole& role, int percent) {
  // An out-of-range percent leaves the scale as it was; the false result stops OnFontScale from
  // calling the fonts action.
  if (!kFontScaleRange.Holds(percent)) return false;
  role.scale = percent;
  return true;
}

int WindowDesignEntry(const DesignOptions& design) {
  // The dark design wins over windowDesign; Design2 and any other value give entry 0.
  if (design.darkDesign) return 3;
  switch (design.windowDesign) {
    case WindowDesign::Design1: return 1;
    case WindowDesign::Design3: return 2;
    default: return 0;
  }
}

void SetWindowDesignEntry(DesignOptions& design, int entry) {
  // Entry 3 turns the dark design on and leaves windowDesign as it was.
  design.darkDesign = entry == 3;
  if (entry == 0) design.windowDesign = WindowDesign::Design2;
  if (entry == 1) design.windowDesign = WindowDesign::Design1;
  if (entry == 2) design.windowDesign = WindowDesign::Design3;
}

bool DesignNeedsSkin(const DesignOptions& design) {
  // The skin library is needed when either design list is on 1 or the window design is anything
  // but entry 0.
  return design.menuDesign == 1 || design.tableDesign == 1 || WindowDesignEntry(design) != 0;
}

// Both background lists are disabled only when the menu and table designs are both 1.
bool BackgroundListsEnabled(const DesignOptions& design) { return !(design.menuDesign == 1 && design.tableDesign == 1); }

// ---------------------------------------------------------------- the window

TFormOptions::TFormOptions(Options& options, OptionsWindowState& state, OptionsWindowActions actions, QSize screen,
                           QWidget* parent)
    : QDialog(parent),
      options_(options),
      state_(state),
      actions_(std::move(actions)),
      screen_(screen),
      preview_([](const QString&) {}) {
  setObjectName("FormOptions");
  auto* layout = new QVBoxLayout(this);
  // The dialog takes its layout's size and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  header_ = NamedLabel("ImageHeader", this);
  header_->setFixedHeight(kHeaderHeight);
  layout->addWidget(header_);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("PageControl1");
  // Every tab title stays in sight: the window grows to hold them.
  tabs_->setUsesScrollButtons(false);
  // Titles are set later by Relabel, by index. Its tabTitles order must match the order of these
  // calls.
  tabs_->addTab(MakeGeneralTab(), {});
  tabs_->addTab(MakeCardsTab(), {});
  tabs_->addTab(MakeDecksTab(), {});
  tabs_->addTab(MakeGameTab(), {});
  tabs_->addTab(MakeFontsTab(), {});
  tabs_->addTab(MakeBackgroundTab(), {});
  tabs_->addTab(MakeSaveGamesTab(), {});
  tabs_->addTab(MakeLibrariesTab(), {});
  tabs_->addTab(MakeDesignTab(), {});
  layout->addWidget(tabs_);

  // Created after the tabs, so the loop below also reaches it together with all download buttons
  // built by the tabs.
  ok_ = NamedButton("Button1", this);
  ok_->setAutoDefault(true);
  ok_->setDefault(true);
  ok_->setMinimumWidth(120);
  // Every bar, the OK button included, gets a yellow caption. RefreshDownloadButtons later
  // recolours the download bars by their state.
  for (TZorCardsButton* button : findChildren<TZorCardsButton*>()) {
    QPalette caption = button->palette();
    caption.setColor(QPalette::ButtonText, Qt::yellow);
    button->setPalette(caption);
    button->setFixedHeight(30);  // the bar's own height, which its pictures are drawn for
  }
  layout->addWidget(ok_, 0, Qt::AlignHCenter);

  // Runs last: the download buttons collected by the tab builders must all exist before they are
  // wired.
  Connect();
}

TFormOptions::~TFormOptions() = default;

QWidget* TFormOptions::MakeGeneralTab() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  multimedia_ = NamedGroup("GroupBox1", page);
  auto* media = new QGridLayout(multimedia_);
  sound_ = NamedCheck("CheckBox1", multimedia_);
  music_ = NamedCheck("CheckBox2", multimedia_);
  gif_ = NamedCheck("CheckBox3", multimedia_);
  fly_ = NamedCheck("CheckBox4", multimedia_);
  cursor_ = NamedCheck("CheckBoxCur", multimedia_);
  newButtons_ = NamedCheck("CheckBoxBut", multimedia_);
  spokenCards_ = NamedCheck("CheckBoxSpeak", multimedia_);
  speed_ = NamedButton("Button3", multimedia_);
  passport_ = NamedButton("Button4", multimedia_);
  media->addWidget(sound_, 0, 0);
  media->addWidget(music_, 1, 0);
  media->addWidget(gif_, 2, 0);
  media->addWidget(fly_, 0, 1);
  media->addWidget(cursor_, 1, 1);
  media->addWidget(newButtons_, 2, 1);
  media->addWidget(spokenCards_, 3, 0, 1, 2);
  media->addWidget(speed_, 4, 0);
  media->addWidget(passport_, 4, 1);
  layout->addWidget(multimedia_, 0, 0, 1, 2);

  net_ = NamedCheck("CheckBoxNet", page);
  layout->addWidget(net_, 1, 0, 1, 2);
  windowSize_ = NamedCombo("ComboBoxWSize", page);
  language_ = NamedCombo("ComboBoxLan", page);
  // Twenty-two languages show without scrolling.
  language_->setMaxVisibleItems(22);
  layout->addWidget(windowSize_, 2, 0);
  layout->addWidget(language_, 2, 1);
  layout->setRowStretch(3, 1);
  return page;
}

QWidget* TFormOptions::MakeCardsTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  decks_ = NamedCombo("ComboBox1", page);
  decks_->setMaxVisibleItems(20);
  deckPreview_ = NamedLabel("ImagePreview", page);
  deckPreview_->setFixedSize(kPreviewWidth, kPreviewHeight);
  layout->addWidget(decks_);
  layout->addWidget(deckPreview_, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  // Each number picks an entry of DownloadableFiles for its button.
  layout->addWidget(DownloadRow({1, 2, 8}, "Cards", page));
  return page;
}

QWidget* TFormOptions::MakeDecksTab() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  backs_ = NamedCombo("ComboBox2", page);
  backPreview_ = NamedLabel("ImageBack", page);
  // One card's size, matching the image DrawPreviews draws the back into.
  backPreview_->setFixedSize(71, 96);
  modification_ = NamedGroup("RadioGroup2", page);
  auto* choices = new QVBoxLayout(modification_);
  // The group makes the three choices exclusive; ids 0 to 2 equal the modification choice numbers.
  auto* group = new QButtonGroup(modification_);
  for (int i = 0; i < 3; ++i) {
    modificationChoices_[static_cast<std::size_t>(i)] = new QRadioButton(modification_);
    modificationChoices_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("RadioGroup2Item%1").arg(i));
    group->addButton(modificationChoices_[static_cast<std::size_t>(i)], i);
    choices->addWidget(modificationChoices_[static_cast<std::size_t>(i)]);
  }
  layout->addWidget(backs_, 0, 0, 1, 2);
  layout->addWidget(modification_, 1, 0);
  layout->addWidget(backPreview_, 1, 1);
  layout->setRowStretch(2, 1);
  layout->addWidget(DownloadRow({2}, "Decks", page), 3, 0, 1, 2);
  return page;
}

QWidget* TFormOptions::MakeGameTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  gameMain_ = NamedGroup("GroupBoxMain", page);
  auto* main = new QVBoxLayout(gameMain_);
  figures_ = NamedCheck("CheckBox5", gameMain_);
  main->addWidget(figures_);
  auto* strengthRows = new QGridLayout;
  // Row i belongs to computer seat i and edits computerStrengths[i].
  for (int i = 0; i < 2; ++i) {
    strengthLabels_[i] = new QLabel(gameMain_);
    strengths_[i] = NamedCombo(i == 0 ? "ComboBoxStrength1" : "ComboBoxStrength2", gameMain_);
    strengthRows->addWidget(strengthLabels_[i], i, 0);
    strengthRows->addWidget(strengths_[i], i, 1);
  }
  strengthRows->setColumnStretch(2, 1);
  main->addLayout(strengthRows);
  layout->addWidget(gameMain_);
  layout->addStretch(1);
  return page;
}

QWidget* TFormOptions::MakeFontsTab() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  fontRole_ = NamedCombo("ComboBoxFont", page);
  fontFace_ = NamedCombo("FontComboBox1", page);
  scaleLabel_ = NamedLabel("LabelScale", page);
  fontScale_ = new QSpinBox(page);
  fontScale_->setObjectName("SpinEdit1");
  // The same range SetFontScale checks, so every value the spin box gives is accepted.
  fontScale_->setRange(kFontScaleRange.low, kFontScaleRange.high);
  scaleLabel_->setBuddy(fontScale_);
  fontDefault_ = NamedButton("Button2", page);
  attention_ = NamedLabel("LabelAttention", page);
  attention_->setWordWrap(true);
  layout->addWidget(fontRole_, 0, 0, 1, 2);
  layout->addWidget(fontFace_, 1, 0, 1, 2);
  layout->addWidget(scaleLabel_, 2, 0);
  layout->addWidget(fontScale_, 2, 1);
  layout->addWidget(fontDefault_, 3, 0, 1, 2, Qt::AlignLeft);
  layout->addWidget(attention_, 4, 0, 1, 2);
  layout->setRowStretch(5, 1);
  return page;
}

QWidget* TFormOptions::MakeBackgroundTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  background_ = NamedGroup("GroupBoxBG", page);
  auto* lists = new QVBoxLayout(background_);
  backgroundKind_ = NamedCombo("ComboBoxBG1", background_);
  backgroundColour_ = NamedCombo("ComboBoxBG2", background_);
  lists->addWidget(backgroundKind_);
  lists->addWidget(backgroundColour_);
  layout->addWidget(background_);
  layout->addStretch(1);
  layout->addWidget(DownloadRow({3}, "BG", page));
  return page;
}

QWidget* TFormOptions::MakeSaveGamesTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  saveGames_ = NamedGroup("GroupBoxSG", page);
  auto* inner = new QGridLayout(saveGames_);
  saveGif_ = NamedCheck("CheckBoxSG1", saveGames_);
  gifSource_ = NamedCombo("ComboBoxSG1", saveGames_);
  gifDelayLabel_ = NamedLabel("LabelSG1", saveGames_);
  gifDelay_ = new QSpinBox(saveGames_);
  gifDelay_->setObjectName("SpinEditSG1");
  // The same range the delay handler checks before storing a value.
  gifDelay_->setRange(kGifDelayRange.low, kGifDelayRange.high);
  gifDelayLabel_->setBuddy(gifDelay_);
  inner->addWidget(saveGif_, 0, 0, 1, 2);
  inner->addWidget(gifSource_, 1, 0, 1, 2);
  inner->addWidget(gifDelayLabel_, 2, 0);
  inner->addWidget(gifDelay_, 2, 1);
  layout->addWidget(saveGames_);
  layout->addStretch(1);
  return page;
}

QWidget* TFormOptions::MakeLibrariesTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  downloads_ = NamedGroup("GroupBoxDLL", page);
  auto* grid = new QGridLayout(downloads_);
  int place = 0;
  for (const DownloadableFile& file : DownloadableFiles()) {
    // Two buttons per row: place 0 goes to row 0, column 0; place 1 to row 0, column 1; place 2 to
    // row 1, column 0.
    grid->addWidget(MakeDownloadButton(file.number, QStringLiteral("ButtonDL%1").arg(file.number), downloads_),
                    place / 2, place % 2);
    ++place;
  }
  radio_ = NamedGroup("RGRadio", page);
  auto* choices = new QVBoxLayout(radio_);
  auto* group = new QButtonGroup(radio_);
  // Choice 0 means reading from the server, matching the radioListFromServer handler.
  for (int i = 0; i < 2; ++i) {
    radioChoices_[static_cast<std::size_t>(i)] = new QRadioButton(radio_);
    radioChoices_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("RGRadioItem%1").arg(i));
    group->addButton(radioChoices_[static_cast<std::size_t>(i)], i);
    choices->addWidget(radioChoices_[static_cast<std::size_t>(i)]);
  }
  layout->addWidget(downloads_);
  layout->addWidget(radio_);
  layout->addStretch(1);
  return page;
}

QWidget* TFormOptions::MakeDesignTab() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  menuDesignLabel_ = NamedLabel("LabelD1", page);
  tableDesignLabel_ = NamedLabel("LabelD2", page);
  windowDesignLabel_ = NamedLabel("LabelD3", page);
  menuDesign_ = NamedCombo("ComboBoxD1", page);
  tableDesign_ = NamedCombo("ComboBoxD2", page);
  windowDesign_ = NamedCombo("ComboBoxD3", page);
  menuDesignLabel_->setBuddy(menuDesign_);
  tableDesignLabel_->setBuddy(tableDesign_);
  windowDesignLabel_->setBuddy(windowDesign_);
  salute_ = NamedGroup("GroupBoxSalute", page);
  auto* checks = new QHBoxLayout(salute_);
  saluteButtons_ = NamedCheck("CheckBoxD1", salute_);
  saluteCards_ = NamedCheck("CheckBoxD2", salute_);
  checks->addWidget(saluteButtons_);
  checks->addWidget(saluteCards_);
  layout->addWidget(menuDesignLabel_, 0, 0);
  layout->addWidget(menuDesign_, 0, 1);
  layout->addWidget(tableDesignLabel_, 1, 0);
  layout->addWidget(tableDesign_, 1, 1);
  layout->addWidget(windowDesignLabel_, 2, 0);
  layout->addWidget(windowDesign_, 2, 1);
  layout->addWidget(salute_, 3, 0, 1, 2);
  layout->setRowStretch(4, 1);
  layout->addWidget(DownloadRow({9}, "Design", page), 5, 0, 1, 2);
  return page;
}

// The caption comes from the DownloadableFiles entry with this number; without a match it stays
// empty. The number is kept as a property for the click handler and RefreshDownloadButtons. The
// same number can appear on a tab row and on the libraries tab, and both buttons are then updated
// together.
TZorCardsButton* TFormOptions::MakeDownloadButton(int number, const QString& name, QWidget* parent) {
  auto* button = NamedButton(name, parent);
  for (const DownloadableFile& file : DownloadableFiles())
    if (file.number == number) button->setText(Latin(file.file));
  button->setMinimumWidth(170);
  button->setProperty("number", number);
  downloadButtons_.push_back(button);
  return button;
}

QWidget* TFormOptions::DownloadRow(std::initializer_list<int> numbers, const char* tabName, QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (const int number : numbers)
    layout->addWidget(MakeDownloadButton(number, QStringLiteral("Button%1DL%2").arg(tabName).arg(number), row));
  layout->addStretch(1);
  return row;
}

void TFormOptions::Call(const std::function<void()>& action) {
  // An unset action is skipped, so a caller may leave any callback empty.
  if (action) action();
}

void TFormOptions::Connect() {
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  // The tab is kept in the shared state_, so the next showEvent reopens it.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { state_.lastTab = index; });

  // A check box that sets one flag and tells the program.
  const auto flag = [this](QCheckBox* box, bool& setting, std::function<void()> after) {
    // The flag is a reference into options_, so each toggle writes straight into the caller's
    // Options.
    connect(box, &QCheckBox::toggled, this, [this, &setting, after = std::move(after)](bool on) {
      // Toggles caused by LoadControls or FillLists must not write back or call actions.
      if (loading_) return;
      setting = on;
      after();
    });
  };
  GeneralOptions& general = options_.general;
  flag(sound_, general.soundOn, [this] { Call(actions_.sound); });
  flag(music_, general.musicOn, [this] { Call(actions_.music); });
  flag(gif_, general.gifAnimation, [this] { Call(actions_.gifAnimation); });
  flag(fly_, general.flyCards, [this] { Call(actions_.flyCards); });
  flag(cursor_, general.ownCursor, [this] { Call(actions_.ownCursor); });
  // The design is applied before the action, so the buttons already show the new style when the
  // program is told.
  flag(newButtons_, options_.design.newButtons, [this] {
    ApplyDesign();
    Call(actions_.newButtons);
  });
  // The window reads it when a card is to be said.
  flag(spokenCards_, general.spokenCards, [] {});
  flag(net_, general.netGame, [this] { Call(actions_.netGame); });
  flag(figures_, options_.cards.figuresHavePoints, [] {});
  // Only the enabled state of the GIF source and delay controls depends on this flag.
  flag(saveGif_, options_.gif.saveGames, [this] { UpdateEnabled(); });
  flag(saluteButtons_, options_.design.saluteButtons, [this] { Call(actions_.salute); });
  flag(saluteCards_, options_.design.saluteCards, [this] { Call(actions_.salute); });

  connect(speed_, &QPushButton::clicked, this, [this] {
    // The speed action may change flightSpeed, so the caption is rebuilt after it returns.
    Call(actions_.speed);
    speed_->setText(QText(msg::Speed) + "=" + QString::number(options_.general.flightSpeed));
  });
  connect(passport_, &QPushButton::clicked, this, [this] { Call(actions_.passport); });

  const auto list = [this](QComboBox* box, auto handler) {
    // Clearing or refilling a list fires this with -1 and no selection; each handler range-checks
    // the current index itself.
    connect(box, &QComboBox::currentIndexChanged, this, [this, handler](int) {
      if (!loading_) (this->*handler)();
    });
  };
  list(windowSize_, &TFormOptions::OnWindowSize);
  for (std::size_t i = 0; i < 2; ++i)
    connect(strengths_[i], &QComboBox::currentIndexChanged, this, [this, i](int index) {
      // Index 1 is expert and 0 is classic; -1 from a cleared list is ignored.
      if (!loading_ && index >= 0)
        options_.cards.computerStrengths[i] = index == 1 ? ComputerStrength::Expert : ComputerStrength::Classic;
    });
  list(language_, &TFormOptions::OnLanguage);
  list(decks_, &TFormOptions::OnDeck);
  list(backs_, &TFormOptions::OnBackStyle);
  list(backgroundKind_, &TFormOptions::OnBackground);
  list(backgroundColour_, &TFormOptions::OnBackground);
  // Choosing another role only reloads the face and scale controls; nothing is written.
  list(fontRole_, &TFormOptions::LoadFontRole);
  list(fontFace_, &TFormOptions::OnFontFace);
  connect(fontScale_, &QSpinBox::valueChanged, this, [this](int) {
    if (!loading_) OnFontScale();
  });
  connect(fontDefault_, &QPushButton::clicked, this, &TFormOptions::OnFontDefault);
  connect(gifSource_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Sources count from 1, so index 0 stores source 1. LoadControls subtracts the 1 again.
    if (!loading_ && index >= 0) options_.gif.source = static_cast<GifSource>(index + 1);
  });
  connect(gifDelay_, &QSpinBox::valueChanged, this, [this](int value) {
    // A value outside the range is not stored, leaving the previous delay.
    if (!loading_ && kGifDelayRange.Holds(value)) options_.gif.delayMs = value;
  });
  for (QRadioButton* choice : modificationChoices_)
    connect(choice, &QRadioButton::toggled, this, [this](bool on) {
      // Toggled fires for the button turned off as well; only the one turned on acts.
      if (on && !loading_) OnModification();
    });
  for (QRadioButton* choice : radioChoices_)
    connect(choice, &QRadioButton::toggled, this, [this](bool on) {
      if (!on || loading_) return;
      // The two choices are exclusive, so the first one's state alone gives the setting.
      options_.general.radioListFromServer = radioChoices_[0]->isChecked();
      Call(actions_.radioList);
    });
  for (TZorCardsButton* button : downloadButtons_)
    connect(button, &QPushButton::clicked, this, [this, button] {
      // A download may change which libraries are present, so all button states are refreshed
      // after it.
      if (actions_.download) actions_.download(button->property("number").toInt());
      RefreshDownloadButtons();
    });
  for (int i = 0; i < 3; ++i) {
    // The list number passed to OnDesign is 0 for the menu, 1 for the table and 2 for the window
    // design.
    QComboBox* box = std::array{menuDesign_, tableDesign_, windowDesign_}[static_cast<std::size_t>(i)];
    connect(box, &QComboBox::currentIndexChanged, this, [this, i](int) {
      if (!loading_) OnDesign(i);
    });
  }
}

// ---------------------------------------------------------------- texts and values

void TFormOptions::Relabel() {
  // Sets every visible text in the current language and ends with FillLists, since the lists hold
  // translated texts too.
  setWindowTitle(QText(msg::Options));
  const std::array<QString, kOptionsTabs> tabTitles = {
      QText(msg::General), QText(msg::Cards), QText(msg::Decks), QText(msg::GameOpt), QText(msg::Fonts),
      QText(msg::BG),      QText(msg::SaveGames), QStringLiteral("DLL"), QText(msg::Design)};
  // kOptionsTabs must equal the nine tabs added in the constructor.
  for (int i = 0; i < kOptionsTabs; ++i) tabs_->setTabText(i, tabTitles[static_cast<std::size_t>(i)]);

  multimedia_->setTitle(QText(msg::Multimedia));
  sound_->setText(QText(msg::Sound));
  music_->setText(QText(msg::Music));
  gif_->setText(QText(msg::GifAnimation));
  fly_->setText(QText(msg::FlyCards));
  cursor_->setText(QText(msg::RedMouseCursor));
  newButtons_->setText(QText(msg::NewButtons));
  spokenCards_->setText(QText(msg::SpokenCards));
  speed_->setText(QText(msg::Speed) + "=" + QString::number(options_.general.flightSpeed));
  passport_->setText(QText(msg::Passport));
  net_->setText(QText(msg::Multiplayer));

  modification_->setTitle(QText(msg::Modification));
  modificationChoices_[0]->setText(QText(msg::ToChangeDecks));
  modificationChoices_[1]->setText(QText(msg::AlwaysOne));
  modificationChoices_[2]->setText(QText(msg::Random));

  gameMain_->setTitle(QText(msg::Main));
  figures_->setText(QText(msg::FiguresHasPoints));
  for (std::size_t i = 0; i < 2; ++i)
    strengthLabels_[i]->setText(QText(msg::ComputerStrength) + " " + QString::number(i + 1));

  scaleLabel_->setText(QText(msg::Scale));
  fontDefault_->setText(QText(msg::Default));
  attention_->setText(QText(msg::AttentionTheseInstallationsShouldBeChanged));

  background_->setTitle(QText(msg::Background));

  saveGames_->setTitle(QText(msg::SaveGames));
  saveGif_->setText(QText(msg::SaveGamesAsGIFs));
  gifDelayLabel_->setText(QText(msg::DelayBetweenFramesMsec));

  downloads_->setTitle(QText(msg::Download));
  for (TZorCardsButton* button : downloadButtons_)
    button->setToolTip(QText(msg::Download) + " " + button->text());
  radio_->setTitle(QText(msg::ReadingTheListOfRadioStations));
  radioChoices_[0]->setText(QText(msg::FromTheServer));
  radioChoices_[1]->setText(QText(msg::FromDisk));

  menuDesignLabel_->setText(QText(msg::MainMenuDesign));
  tableDesignLabel_->setText(QText(msg::GameTableDesign));
  windowDesignLabel_->setText(QText(msg::AuxiliaryWindowDesign));
  salute_->setTitle(QText(msg::Salute));
  saluteButtons_->setText(QText(msg::Buttons));
  saluteCards_->setText(QText(msg::CardsOpt));

  // The OK caption is the same in every language.
  ok_->setText(QStringLiteral("Ok"));
  FillLists();
}

void TFormOptions::FillLists() {
  // Handlers stay quiet while lists are cleared and refilled; the previous flag is restored, so a
  // call nested in another guarded step keeps the outer guard.
  const bool wasLoading = std::exchange(loading_, true);
  // This list is rebuilt every time because its entries depend on the screen and on the current
  // size. Each item's data holds the size, so an index is not a size.
  windowSize_->clear();
  for (const int size : WindowSizesForScreen(screen_, static_cast<int>(options_.general.windowSize)))
    windowSize_->addItem(QText(kWindowSizeNames[static_cast<std::size_t>(size - 1)]), size);
  QStringList languages;
  for (int i = 0; i < kLanguages; ++i) languages << QText(LanguageName(i));
  SetEntries(language_, languages);
  SetEntries(decks_, Texts(kDeckNames));
  SetEntries(backs_, Texts(kBackNamesShown));
  SetEntries(backgroundKind_, Texts(kBackgroundKindNames));
  SetEntries(backgroundColour_, Texts(kBackgroundColourNames));
  SetEntries(fontRole_, {QText(msg::LargeFont), QText(msg::SmallFont), QText(msg::SpecialFont) + " 1",
                         QText(msg::SpecialFont) + " 2"});
  // The faces are filled once: program faces first, then each installed family not already listed,
  // compared without case. LoadFontRole may insert further faces at the top.
  if (fontFace_->count() == 0) {
    QStringList faces;
    for (const char* face : kProgramFaces) faces << face;
    for (const QString& family : QFontDatabase::families())
      if (!faces.contains(family, Qt::CaseInsensitive)) faces << family;
    fontFace_->addItems(faces);
  }
  for (QComboBox* strength : strengths_)
    SetEntries(strength, {QText(msg::StrengthClassic), QText(msg::StrengthExpert)});
  SetEntries(gifSource_, {QText(msg::SaveContentsOfOnlyTheMain), QText(msg::SaveScreenContents)});
  SetEntries(menuDesign_, {QStringLiteral("1"), QStringLiteral("2")});
  SetEntries(tableDesign_, {QStringLiteral("1"), QStringLiteral("2")});
  SetEntries(windowDesign_, Texts(kWindowDesignNames));
  loading_ = wasLoading;
}

// Sets every control from options_ under the guard. LoadFontRole and RefreshDownloadButtons manage
// their own guard, so they, and UpdateEnabled, run after loading_ is restored.
void TFormOptions::LoadControls() {
  const bool wasLoading = std::exchange(loading_, true);
  const GeneralOptions& general = options_.general;
  sound_->setChecked(general.soundOn);
  music_->setChecked(general.musicOn);
  gif_->setChecked(general.gifAnimation);
  fly_->setChecked(general.flyCards);
  cursor_->setChecked(general.ownCursor);
  newButtons_->setChecked(options_.design.newButtons);
  spokenCards_->setChecked(general.spokenCards);
  net_->setChecked(general.netGame);
  speed_->setText(QText(msg::Speed) + "=" + QString::number(general.flightSpeed));
  // Found by the size stored as item data. A size missing from the list gives -1, leaving no
  // selection.
  windowSize_->setCurrentIndex(windowSize_->findData(static_cast<int>(general.windowSize)));
  windowSize_->setToolTip(WindowSizeText(static_cast<int>(general.windowSize)));
  language_->setCurrentIndex(CurrentLanguage());

  decks_->setCurrentIndex(options_.cards.deckStyle);
  backs_->setCurrentIndex(options_.cards.backStyle);
  const ModificationState modification = ModificationOnShow(options_.cards.backStyle, options_.cards.alwaysOneBack);
  // Kept so that OnBackStyle can carry the user's shown choice over to a new back style.
  shownModification_ = modification.choice;
  for (std::size_t i = 0; i < 3; ++i) {
    modificationChoices_[i]->setChecked(static_cast<int>(i) == modification.choice);
    modificationChoices_[i]->setEnabled(modification.enabled[i]);
  }
  figures_->setChecked(options_.cards.figuresHavePoints);
  for (std::size_t i = 0; i < 2; ++i)
    strengths_[i]->setCurrentIndex(options_.cards.computerStrengths[i] == ComputerStrength::Expert ? 1 : 0);

  // Kinds count from 1 and list entries from 0.
  backgroundKind_->setCurrentIndex(options_.background.kind - 1);
  backgroundColour_->setCurrentIndex(options_.background.colour);

  saveGif_->setChecked(options_.gif.saveGames);
  gifSource_->setCurrentIndex(static_cast<int>(options_.gif.source) - 1);
  gifDelay_->setValue(options_.gif.delayMs);

  // Both buttons are set so that whichever one is true ends up checked.
  radioChoices_[0]->setChecked(general.radioListFromServer);
  radioChoices_[1]->setChecked(!general.radioListFromServer);

  menuDesign_->setCurrentIndex(options_.design.menuDesign);
  tableDesign_->setCurrentIndex(options_.design.tableDesign);
  windowDesign_->setCurrentIndex(WindowDesignEntry(options_.design));
  loading_ = wasLoading;
  LoadFontRole();
  RefreshDownloadButtons();
  UpdateEnabled();
}

// Shows the face and scale of the role chosen in fontRole_; -1 reads as role 0.
void TFormOptions::LoadFontRole() {
  const bool wasLoading = std::exchange(loading_, true);
  const FontRole& role = FontRoleAt(options_.fonts, std::max(0, fontRole_->currentIndex()));
  // Fixed-string matching ignores case, so "arial" finds "Arial".
  int face = fontFace_->findText(QString::fromStdString(role.face), Qt::MatchFixedString);
  if (face < 0) {
    // A face the list lacks, such as one named in the file but not installed, is put at the top so
    // it can still be shown.
    fontFace_->insertItem(0, QString::fromStdString(role.face));
    face = 0;
  }
  fontFace_->setCurrentIndex(face);
  fontScale_->setValue(role.scale);
  loading_ = wasLoading;
}

void TFormOptions::UpdateEnabled() {
  // GIF saving is offered only in the small window; OnWindowSize clears the flag for any other
  // size.
  const bool small = options_.general.windowSize == WindowSize::Small;
  saveGif_->setEnabled(small);
  const bool saving = options_.gif.saveGames;
  gifSource_->setEnabled(saving);
  gifDelayLabel_->setEnabled(saving);
  gifDelay_->setEnabled(saving);
  backgroundKind_->setEnabled(BackgroundListsEnabled(options_.design));
  backgroundColour_->setEnabled(BackgroundListsEnabled(options_.design));
}

void TFormOptions::RefreshDownloadButtons() {
  // Every button carrying a state's number takes that state, so duplicates on different tabs stay
  // alike.
  for (const DownloadButton& state : LibraryButtonStates()) {
    for (TZorCardsButton* button : downloadButtons_) {
      if (button->property("number").toInt() != state.number) continue;
      button->setEnabled(state.enabled);
      button->SetKLightSB(state.light);
      // Yellow reads on the red bar; a lit (disabled) bar needs a dark caption.
      QPalette caption = button->palette();
      caption.setColor(QPalette::ButtonText, state.enabled ? QColor(Qt::yellow) : QColor(90, 40, 40));
      button->setPalette(caption);
    }
  }
  // Without click effects, both salute options are switched off in the controls and in options_.
  // Otherwise the controls show what options_ holds.
  const bool effects = ClickEffectsAvailable();
  saluteButtons_->setEnabled(effects);
  saluteCards_->setEnabled(effects);
  if (!effects) {
    // Raised so that setting the boxes does not run their toggle handlers and salute actions.
    const bool wasLoading = std::exchange(loading_, true);
    saluteButtons_->setChecked(false);
    saluteCards_->setChecked(false);
    options_.design.saluteButtons = false;
    options_.design.saluteCards = false;
    loading_ = wasLoading;
  } else {
    const bool wasLoading = std::exchange(loading_, true);
    saluteButtons_->setChecked(options_.design.saluteButtons);
    saluteCards_->setChecked(options_.design.saluteCards);
    loading_ = wasLoading;
  }
}

// The header: the skin's title lettering in the skin designs, a drawn band
// in the plain one and wherever the skin is missing.
void TFormOptions::ApplyDesign() {
  // The dark design sets its own palette colours, including the disabled ones; otherwise the
  // dialog goes back to a default palette.
  const bool dark = options_.design.darkDesign;
  QPalette palette = QDialog::palette();
  if (dark) {
    palette.setColor(QPalette::Window, QColor(24, 0, 40));
    palette.setColor(QPalette::WindowText, Qt::yellow);
    palette.setColor(QPalette::Base, QColor(136, 0, 226));
    palette.setColor(QPalette::Text, Qt::yellow);
    palette.setColor(QPalette::Button, QColor(60, 0, 100));
    palette.setColor(QPalette::ButtonText, Qt::yellow);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(QPalette::Disabled, role, QColor(150, 120, 170));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(70, 20, 100));
  }
  setPalette(dark ? palette : QPalette());
  setAutoFillBackground(dark);
  // The dialog's font follows the fonts options, so it changes with them.
  setFont(OptionFont(options_.fonts, "serif", 13));

  // The header band is as wide as the tabs want, but never under 300 pixels.
  const int width = std::max(tabs_->sizeHint().width(), 300);
  QImage band(width, kHeaderHeight, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&band);
  QLinearGradient gradient(0, 0, 0, kHeaderHeight);
  gradient.setColorAt(0, dark ? QColor(60, 0, 100) : QColor(110, 110, 120));
  gradient.setColorAt(1, dark ? QColor(20, 0, 35) : QColor(200, 200, 210));
  painter.fillRect(band.rect(), gradient);
  QImage title;
  // The skin lettering is tried only for window design entries other than 0, under a name with the
  // language's suffix. If the load fails, the drawn title is used.
  const bool skin = WindowDesignEntry(options_.design) != 0 &&
                    LoadLibraryImage(QStringLiteral("Options") + Latin(LanguageSuffix(CurrentLanguage())),
                                     Latin(kSkinLibrary), title);
  if (skin) {
    // Centred: in a 400-pixel band, a title 300 wide starts at x = 50.
    painter.drawImage((width - title.width()) / 2, (kHeaderHeight - title.height()) / 2, title);
  } else {
    painter.setFont(ProgramFont(QString::fromStdString(options_.fonts.decor.face), 26, true));
    DrawTextShadowed(painter, QText(msg::Options), 0, width, 'c', dark ? QColor(Qt::yellow) : QColor(Qt::white), 6);
  }
  painter.end();
  header_->setPixmap(QPixmap::fromImage(band));

  QPalette attention = attention_->palette();
  attention.setColor(QPalette::WindowText, dark ? QColor(255, 170, 120) : QColor(128, 0, 0));
  attention_->setPalette(attention);
  // The newButtons flag goes to every bar in the dialog.
  for (TZorCardsButton* button : findChildren<TZorCardsButton*>()) button->SetNata(options_.design.newButtons);
  // Re-run because the salute boxes and the download captions depend on this state as well.
  RefreshDownloadButtons();
}

// Draws four cards of the chosen deck and one back of the chosen style into the two preview
// labels.
void TFormOptions::DrawPreviews() {
  CardSettings settings;
  settings.DeckStyle = options_.cards.deckStyle;
  settings.BackStyle = options_.cards.backStyle;
  settings.AlwaysOneBack = options_.cards.alwaysOneBack;
  preview_.SetScale(1.0);
  // The program's own reload reports a missing library; the preview only
  // keeps the settings true to what could be loaded.
  if (!preview_.LoadDeck(settings) || !preview_.LoadBacks(settings)) {
    options_.cards.deckStyle = settings.DeckStyle;
    options_.cards.backStyle = settings.BackStyle;
    LoadControls();
  }
  // Picks the back to show, given today's date.
  preview_.PickBack(settings, QDate::currentDate());

  QImage cards(kPreviewWidth, kPreviewHeight, QImage::Format_ARGB32_Premultiplied);
  cards.fill(Qt::transparent);
  QPainter painter(&cards);
  const std::array<std::string_view, 4> shown = {"\xC2\xF7", "\xC4\xE1", "\xCA\xEA", "\xD2\xEF"};  // J♥ Q♦ K♣ A♠
  for (std::size_t i = 0; i < shown.size(); ++i)
    preview_.DrawCard(painter, static_cast<int>(63 * i), 0, Card{shown[i][0], shown[i][1]});
  painter.end();
  deckPreview_->setPixmap(QPixmap::fromImage(cards));

  QImage back(71, 96, QImage::Format_ARGB32_Premultiplied);
  back.fill(Qt::transparent);
  QPainter backPainter(&back);
  preview_.DrawBack(backPainter, 0, 0);
  backPainter.end();
  backPreview_->setPixmap(QPixmap::fromImage(back));
}

void TFormOptions::Notice(const QString& line) {
  // The caller's notice action takes precedence; without one, a notice window opens over this
  // dialog.
  if (actions_.notice)
    actions_.notice(line);
  else
    ShowNotice(line, {}, {}, this);
}

// The library counts as available when it can be opened now.
bool TFormOptions::SkinAvailable() const { return ResourceLibrary(Latin(kSkinLibrary)).IsOpen(); }

// ---------------------------------------------------------------- changes

void TFormOptions::OnWindowSize() {
  // The item data holds the size, since the list skips sizes that do not fit the screen.
  const int size = windowSize_->currentData().toInt();
  if (!kWindowSizeRange.Holds(size)) return;
  options_.general.windowSize = static_cast<WindowSize>(size);
  // Keeps the rule UpdateEnabled shows: GIF saving exists only in the small window.
  if (options_.general.windowSize != WindowSize::Small) options_.gif.saveGames = false;
  Call(actions_.windowSize);
  LoadControls();
  DrawPreviews();
}

void TFormOptions::OnLanguage() {
  const int language = language_->currentIndex();
  if (!kLanguageRange.Holds(language)) return;
  // The option is stored before the language is switched and the program is told.
  options_.general.language = language;
  SetLanguage(language);
  Call(actions_.language);
}

void TFormOptions::OnDeck() {
  // The index is the deck style; -1 from an emptied list is ignored.
  if (!kDeckStyleRange.Holds(decks_->currentIndex())) return;
  options_.cards.deckStyle = decks_->currentIndex();
  Call(actions_.deck);
  LoadControls();
  DrawPreviews();
}

void TFormOptions::OnBackStyle() {
  const int style = backs_->currentIndex();
  if (!kBackStyleRange.Holds(style)) return;
  options_.cards.backStyle = style;
  // A style with ten backs gives choice 2, so alwaysOneBack becomes false. With another style and
  // shown choice 1, it becomes true.
  const ModificationState modification = ModificationAfterBackStyle(style, shownModification_);
  options_.cards.alwaysOneBack = modification.choice == 1;
  Call(actions_.backs);
  LoadControls();
  DrawPreviews();
}

void TFormOptions::OnModification() {
  // The checked button becomes the shown choice; only choice 1 means one back.
  for (std::size_t i = 0; i < 3; ++i)
    if (modificationChoices_[i]->isChecked()) shownModification_ = static_cast<int>(i);
  options_.cards.alwaysOneBack = shownModification_ == 1;
  Call(actions_.backs);
  DrawPreviews();
}

void TFormOptions::OnBackground() {
  // Both lists need a selection, because the setting takes its values from both.
  if (backgroundKind_->currentIndex() < 0 || backgroundColour_->currentIndex() < 0) return;
  options_.background.kind = backgroundKind_->currentIndex() + 1;
  options_.background.colour = backgroundColour_->currentIndex();
  Call(actions_.background);
  LoadControls();
}

void TFormOptions::OnFontFace() {
  // The text is stored as it is; on saving, ComposeOptions replaces a face shorter than two
  // characters.
  FontRoleAt(options_.fonts, std::max(0, fontRole_->currentIndex())).face = fontFace_->currentText().toStdString();
  Call(actions_.fonts);
}

void TFormOptions::OnFontScale() {
  if (SetFontScale(FontRoleAt(options_.fonts, std::max(0, fontRole_->currentIndex())), fontScale_->value()))
    Call(actions_.fonts);
}

void TFormOptions::OnFontDefault() {
  // All four roles go back to their defaults, not only the one shown.
  options_.fonts = FontOptions{};
  LoadFontRole();
  Call(actions_.fonts);
}

void TFormOptions::OnDesign(int list) {
  DesignOptions& design = options_.design;
  if (list == 0) design.menuDesign = menuDesign_->currentIndex();
  if (list == 1) design.tableDesign = tableDesign_->currentIndex();
  if (list == 2) SetWindowDesignEntry(design, windowDesign_->currentIndex());
  // When the skin is needed but cannot be opened, all three designs fall back to entry 0 and the
  // user gets a missing-file notice.
  if (DesignNeedsSkin(design) && !SkinAvailable()) {
    design.menuDesign = 0;
    design.tableDesign = 0;
    SetWindowDesignEntry(design, 0);
    Notice(MissingFileNotice(Latin(kSkinLibrary)));
  }
  Call(actions_.design);
  // Reloads the lists so they show any fallback, then redraws the header and palette.
  LoadControls();
  ApplyDesign();
}

// ---------------------------------------------------------------- events

void TFormOptions::showEvent(QShowEvent* event) {
  // Relabel fills the lists before LoadControls selects in them. ApplyDesign sizes the header from
  // the tabs, and the last tab shown is clamped into range.
  Relabel();
  LoadControls();
  ApplyDesign();
  DrawPreviews();
  tabs_->setCurrentIndex(std::clamp(state_.lastTab, 0, kOptionsTabs - 1));
  QDialog::showEvent(event);
}

void TFormOptions::changeEvent(QEvent* event) {
  // Relabel needs the controls, which exist only once the constructor has built the tabs.
  if (event->type() == QEvent::LanguageChange && tabs_ != nullptr) {
    Relabel();
    LoadControls();
    ApplyDesign();
  }
  QDialog::changeEvent(event);
}

}  // namespace mt
