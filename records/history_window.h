#pragma once
// The history window "History of games": the valid history files in a list,
// the entries of the chosen file in a grid, one row per game.

#include <QColor>
#include <QDialog>
#include <QPalette>
#include <string>
#include <string_view>
#include <vector>

#include "records/history.h"
#include "settings/options.h"

class QLabel;
class QListWidget;
class QTableWidget;

namespace mt {

class TZorCardsButton;

// The file chosen and the grid row shown, kept by the caller from one
// opening of the window to the next within a run. Number 0: nothing chosen yet.
struct HistoryChoice {
  int number = 0;
  int row = 0;
};

// "File I0003 <date>".
std::string HistoryItemText(const ValidHistoryFile& file);

// The file to show: the kept one while it is still listed, else the last
// listed; 0 when nothing is listed.
int ChooseHistoryFile(const std::vector<ValidHistoryFile>& files, int kept);

// The list shows this many items at once.
inline constexpr int kHistoryListRows = 16;
// The width of the list and of the "Ok" button: room for the list's scroll
// bar once it holds more items than it shows at once.
int HistoryListWidth(int itemCount);

// A row's text colour by its kind; a local game in the window text colour.
QColor HistoryKindColour(HistoryKind kind, const QColor& windowText);

inline constexpr int kHistoryColumns = 7;
inline constexpr int kHistoryColumnWidths[kHistoryColumns] = {45, 65, 210, 45, 55, 55, 80};
// The player column's width while the grid shows a vertical scroll bar.
inline constexpr int kHistoryPlayerWidthScrolled = 190;

class TFHistory : public QDialog {
 public:
  // `choice` is read when the window opens and updated as the player
  // chooses; it must outlive the window.
  TFHistory(const HistoryPlace& place, HistoryChoice& choice, const DesignOptions& design,
            QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Relabel();
  void PaintHeading();
  void FillList();
  void ChooseItem(int index);
  void FillGrid();
  void FitColumns();
  void LayOut();

  HistoryPlace place_;
  HistoryChoice& choice_;
  DesignOptions design_;
  std::vector<ValidHistoryFile> files_;
  QLabel* heading_;
  QListWidget* list_;
  QTableWidget* grid_;
  TZorCardsButton* ok_;
};

}  // namespace mt
