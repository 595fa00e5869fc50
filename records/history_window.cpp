/*
 * A dialog for browsing game history. The valid history files are listed on the left, and the
 * entries of the chosen file fill a read-only grid on the right. A heading band is painted over
 * the top for the current design. `choice_` keeps the chosen file number and grid row: `FillList`
 * and `ChooseItem` set the number, and `FillGrid` restores the row. The constructor fills the list
 * before connecting the list's and the grid's signals, then sets the labels, then `LayOut` fixes
 * the size and repaints the heading at its final width.
 */
#include "records/history_window.h"

#include "records/ok_button.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QTableWidget>
#include <cstdio>

#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/card_tables.h"
#include "presentation/cards_button.h"
#include "presentation/resource_library.h"

namespace mt {
namespace {

constexpr int kMargin = 10;
// Height given to each list item; `LayOut` sizes the list to show `kHistoryListRows` of them.
constexpr int kListItemHeight = 18;
constexpr int kButtonHeight = 30;
const QString kGridFace = QStringLiteral("Arial");
// Room a header section leaves around its text.
constexpr int kHeadPadding = 8;

// The heading band of each design; the dark design has none of its own.
int HeadingHeight(const DesignOptions& design) {
  // The dark design always uses 48, whatever `windowDesign` holds.
  if (design.darkDesign) return 48;
  switch (design.windowDesign) {
    case WindowDesign::Design1: return 48;
    case WindowDesign::Design2: return 64;
    case WindowDesign::Design3: return 90;
  }
  // Reached only by a value outside the three designs.
  return 64;
}

// The heading's title in shadowed yellow, as the skinless designs show it.
void DrawShadowedTitle(QPainter& painter, const QRect& band, const QString& title) {
  // The dark brown copy is drawn 2 pixels down and right first, so the yellow text drawn over it
  // appears to cast a shadow.
  painter.setFont(ProgramFont("Comic Sans MS", 22, true));
  painter.setPen(QColor(60, 30, 0));
  painter.drawText(band.translated(2, 2), Qt::AlignCenter, title);
  painter.setPen(QColor(255, 255, 0));
  painter.drawText(band, Qt::AlignCenter, title);
}

// The columns keep their widths in every language, so the heads take the
// largest size at which each fits its column.
QFont HeadsFont(const QStringList& heads) {
  // Tries sizes 12, 11, 10, and so on, keeping the first at which every head plus `kHeadPadding`
  // fits its column; size 8 is returned even if it still does not fit.
  for (int size = 12;; --size) {
    const QFont font = ProgramFont(kGridFace, size, true);
    const QFontMetrics metrics(font);
    bool fits = true;
    for (int c = 0; c < kHistoryColumns; ++c) {
      fits = fits && metrics.horizontalAdvance(heads[c]) + kHeadPadding <= kHistoryColumnWidths[c];
    }
    if (fits || size == 8) return font;
  }
}

}  // namespace

std::string HistoryItemText(const ValidHistoryFile& file) {
  char number[8];
  // File 7 gives "File I0007 " followed by the date. The buffer holds seven digits and the
  // terminator, and file numbers stop at 9999.
  std::snprintf(number, sizeof number, "%04d", file.number);
  return "File I" + std::string(number) + " " + file.date;
}

// Keeps the remembered file if it is still listed, otherwise takes the last, which is the highest
// number; 0 when nothing is listed. Files 1, 3, 5 with 4 kept give 5.
int ChooseHistoryFile(const std::vector<ValidHistoryFile>& files, int kept) {
  if (files.empty()) return 0;
  for (const ValidHistoryFile& file : files) {
    if (file.number == kept) return kept;
  }
  return files.back().number;
}

// Extra width for a vertical scroll bar once there are more items than visible rows.
int HistoryListWidth(int itemCount) { return itemCount > kHistoryListRows ? 193 : 180; }

QColor HistoryKindColour(HistoryKind kind, const QColor& windowText) {
  switch (kind) {
    // Local games use the grid's own text colour, so they stay readable on either palette.
    case HistoryKind::Local: return windowText;
    case HistoryKind::Network: return QColor(0, 128, 0);
    case HistoryKind::Account: return QColor(255, 0, 0);
    case HistoryKind::Tournament: return QColor(0, 0, 255);
  }
  return windowText;
}

TFHistory::TFHistory(const HistoryPlace& place, HistoryChoice& choice, const DesignOptions& design,
                     QWidget* parent)
    : QDialog(parent),
      place_(place),
      choice_(choice),
      design_(design),
      heading_(new QLabel(this)),
      list_(new QListWidget(this)),
      grid_(new QTableWidget(0, kHistoryColumns, this)),
      ok_(new TZorCardsButton(this)) {
  setObjectName("FHistory");
  heading_->setObjectName("Image0");
  list_->setObjectName("ListBox1");
  grid_->setObjectName("SG");

  list_->setFont(ProgramFont(kGridFace, 12));
  grid_->setFont(ProgramFont(kGridFace, 11));
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the grid for the button instead of walking its cells.
  grid_->setTabKeyNavigation(false);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The grid is exactly as wide as its columns. When a vertical bar appears, `FitColumns` narrows
  // the player column instead.
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // `FitColumns` divides by this row height to count the rows that fit.
  grid_->verticalHeader()->setDefaultSectionSize(20);
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

  MakeOkButton(*ok_, *this, design_);

  if (design_.darkDesign) {
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(0, 0, 0));
    dark.setColor(QPalette::WindowText, QColor(255, 255, 0));
    setPalette(dark);
    setAutoFillBackground(true);
    // The kinds' colours need a light ground to be told apart.
    QPalette lists = list_->palette();
    lists.setColor(QPalette::Base, QColor(250, 240, 210));
    lists.setColor(QPalette::AlternateBase, QColor(250, 240, 210));
    lists.setColor(QPalette::Text, QColor(0, 0, 0));
    lists.setColor(QPalette::WindowText, QColor(0, 0, 0));
    lists.setColor(QPalette::Highlight, QColor(136, 0, 226));
    lists.setColor(QPalette::HighlightedText, QColor(255, 255, 0));
    list_->setPalette(lists);
    grid_->setPalette(lists);
  }

  setTabOrder(list_, grid_);
  setTabOrder(grid_, ok_);

  // Filled before the list is connected, so selecting the row here does not call `ChooseItem`;
  // `FillList` fills the grid itself.
  FillList();
  connect(list_, &QListWidget::currentRowChanged, this, &TFHistory::ChooseItem);
  connect(grid_, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int, int) { choice_.row = std::max(row, 0); });
  Relabel();
  LayOut();
}

void TFHistory::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Relabel();
  QDialog::changeEvent(event);
}

void TFHistory::showEvent(QShowEvent* event) {
  Relabel();
  QDialog::showEvent(event);
}

void TFHistory::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitColumns();
}

void TFHistory::Relabel() {
  // The header labels below must stay in the order of the cells in `FillGrid`.
  setWindowTitle(QText(msg::HistoryOfGames));
  const Message heads[kHistoryColumns] = {msg::Time,      msg::Date,   msg::PlayerEnd, msg::Games,
                                          msg::ResultEnd, msg::Rating, msg::Type};
  QStringList labels;
  for (const Message head : heads) labels << QText(head);
  grid_->setHorizontalHeaderLabels(labels);
  grid_->horizontalHeader()->setFont(HeadsFont(labels));
  // Identical text in every language; the ampersand makes Alt+O a shortcut.
  ok_->setText(QStringLiteral("&Ok"));
  PaintHeading();
}

void TFHistory::PaintHeading() {
  const int height = HeadingHeight(design_);
  // The dialog may not be sized yet, so at least 300 pixels is painted. `LayOut` repaints at the
  // real width.
  const int width = std::max(this->width(), 300);
  QImage band(width, height, QImage::Format_ARGB32_Premultiplied);
  band.fill(palette().color(QPalette::Window));
  QPainter painter(&band);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QString title = QText(msg::HistoryOfGames);
  const QString suffix = QText(LanguageSuffix(CurrentLanguage()));
  QImage lettering;
  // Design 2 never loads lettering and always draws the gradient bar. The other designs fall back
  // to drawn text when their picture is missing.
  const bool skinned = design_.darkDesign || design_.windowDesign != WindowDesign::Design2;
  if (skinned) LoadLibraryImage(QStringLiteral("History") + suffix, QText(kSkinLibrary), lettering);
  if (design_.windowDesign == WindowDesign::Design3 && !design_.darkDesign) {
    QImage backdrop;
    if (LoadLibraryImage(QStringLiteral("GFormHistory") + suffix, QText(kSkinLibrary), backdrop)) {
      // Takes the backdrop's full width and only its top rows down to the band height, stretched
      // to the band's width.
      painter.drawImage(QRect(0, 0, width, height), backdrop, QRect(0, 0, backdrop.width(), height));
    }
  }
  if (!lettering.isNull()) {
    // Lettering is only scaled down, never up. A 120-pixel-high picture in a 48-pixel band becomes
    // 48 high; a 40-high one stays and is centred with 4 pixels above it.
    const QImage fitted = lettering.height() > height ? lettering.scaledToHeight(height, Qt::SmoothTransformation)
                                                      : lettering;
    painter.drawImage((width - fitted.width()) / 2, (height - fitted.height()) / 2, fitted);
  } else if (design_.darkDesign) {
    painter.setFont(ProgramFont("Comic Sans MS", 22, true));
    painter.setPen(QColor(200, 175, 50));
    painter.drawText(band.rect(), Qt::AlignCenter, title);
  } else {
    // The bar behind the title of the design without skin pictures.
    const QRect bar(kMargin, 4, width - 2 * kMargin, height - 8);
    QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
    gradient.setColorAt(0, QColor(150, 20, 20));
    gradient.setColorAt(0.5, QColor(210, 60, 40));
    gradient.setColorAt(1, QColor(120, 10, 10));
    painter.setPen(QColor(90, 0, 0));
    painter.setBrush(gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawRoundedRect(bar, 12, 12);
    DrawShadowedTitle(painter, bar, title);
  }
  painter.end();
  heading_->setPixmap(QPixmap::fromImage(band));
}

void TFHistory::FillList() {
  files_ = ValidHistoryFiles(place_);
  list_->clear();
  // With no valid files the grid is never filled, and the chosen number becomes 0.
  if (files_.empty()) {
    list_->addItem(QStringLiteral("No History Files"));
    list_->setEnabled(false);
    choice_.number = 0;
    return;
  }
  for (const ValidHistoryFile& file : files_) list_->addItem(QText(HistoryItemText(file)));
  const int chosen = ChooseHistoryFile(files_, choice_.number);
  // The row is reset only when the file changes, so reopening on the same file keeps its row.
  if (chosen != choice_.number) choice_ = {chosen, 0};
  for (std::size_t i = 0; i < files_.size(); ++i) {
    if (files_[i].number == chosen) list_->setCurrentRow(static_cast<int>(i));
  }
  FillGrid();
}

void TFHistory::ChooseItem(int index) {
  // Ignores -1, which is sent when the list is cleared.
  if (index < 0 || index >= static_cast<int>(files_.size())) return;
  const int number = files_[static_cast<std::size_t>(index)].number;
  // Re-choosing the current file keeps its row instead of resetting it.
  if (number == choice_.number) return;
  choice_ = {number, 0};
  FillGrid();
}

void TFHistory::FillGrid() {
  // An unreadable or damaged file shows as an empty grid.
  const std::optional<std::vector<HistoryRow>> rows = ReadHistoryRows(HistoryFilePath(place_, choice_.number));
  const std::vector<HistoryRow> none;
  const std::vector<HistoryRow>& shown = rows ? *rows : none;
  // Read before clearing, since emptying the grid can move its current cell. The connected handler
  // would then overwrite `choice_.row`.
  const int keptRow = choice_.row;
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(shown.size()));
  const QColor windowText = grid_->palette().color(QPalette::Text);
  for (int r = 0; r < static_cast<int>(shown.size()); ++r) {
    const HistoryRow& row = shown[static_cast<std::size_t>(r)];
    const std::string_view cells[kHistoryColumns] = {row.time,   row.date,   row.player,           row.games,
                                                     row.result, row.rating, HistoryKindWord(row.kind)};
    const QColor colour = HistoryKindColour(row.kind, windowText);
    for (int c = 0; c < kHistoryColumns; ++c) {
      auto* item = new QTableWidgetItem(QText(cells[c]));
      item->setForeground(colour);
      // Column 2 is the player's name, left-aligned; every other column is centred.
      item->setTextAlignment(c == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      grid_->setItem(r, c, item);
    }
  }
  // A lone entry has no other row to set apart from.
  grid_->setSelectionMode(shown.size() > 1 ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
  if (!shown.empty()) {
    // A kept row beyond the end moves to the last row; row 12 in a five-entry file becomes row 4.
    const int row = std::clamp(keptRow, 0, static_cast<int>(shown.size()) - 1);
    grid_->setCurrentCell(row, 0);
    grid_->scrollToItem(grid_->item(row, 0));
    choice_.row = row;
  }
  FitColumns();
}

void TFHistory::FitColumns() {
  // Each column is reset to its full width first, so the player column widens again when the rows
  // fit.
  for (int c = 0; c < kHistoryColumns; ++c) grid_->setColumnWidth(c, kHistoryColumnWidths[c]);
  const int rowsHeight = grid_->height() - 2 * grid_->frameWidth() - grid_->horizontalHeader()->sizeHint().height();
  // Whole rows that fit below the header. With a grid 300 high, a 1-pixel frame and a 22-pixel
  // header, 276 / 20 gives 13.
  const int visibleRows = rowsHeight / grid_->verticalHeader()->defaultSectionSize();
  // More rows than fit means a vertical scroll bar, so the player column gives up room for it.
  if (grid_->rowCount() > visibleRows) grid_->setColumnWidth(2, kHistoryPlayerWidthScrolled);
}

void TFHistory::LayOut() {
  // With design 2 the list and grid start at 64 + 10 = 74.
  const int top = HeadingHeight(design_) + kMargin;
  const int listWidth = HistoryListWidth(list_->count());
  const int listHeight = kHistoryListRows * kListItemHeight + 2 * list_->frameWidth();
  int gridWidth = 2 * grid_->frameWidth();
  for (const int w : kHistoryColumnWidths) gridWidth += w;
  // The grid reaches down to the bottom of the OK button under the list.
  const int gridHeight = listHeight + kMargin + kButtonHeight;
  // A margin left of the list, between list and grid, and right of the grid.
  const int width = kMargin + listWidth + kMargin + gridWidth + kMargin;
  const int height = top + gridHeight + kMargin;
  setFixedSize(width, height);
  heading_->setGeometry(0, 0, width, HeadingHeight(design_));
  // Items are held to `kListItemHeight` so the list shows exactly the rows its height was computed
  // for.
  for (int i = 0; i < list_->count(); ++i) list_->item(i)->setSizeHint(QSize(0, kListItemHeight));
  list_->setGeometry(kMargin, top, listWidth, listHeight);
  ok_->setGeometry(kMargin, top + listHeight + kMargin, listWidth, kButtonHeight);
  grid_->setGeometry(kMargin + listWidth + kMargin, top, gridWidth, gridHeight);
  // The heading is repainted now that the final width is known.
  PaintHeading();
  FitColumns();
}

}  // namespace mt
