#pragma once
// The local top ten window "Top Ten": the ten best scores of the player list
// file of the kind of play, written on a scroll.

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QRect>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "records/top_ten_places.h"
#include "settings/options.h"

class QLabel;

namespace mt {

class TZorCardsButton;

// A text of the scroll, where and how it is drawn.
struct TopTenText {
  QString text;
  QRect box;  // the text is drawn into it with `alignment`
  int alignment = 0;
  QColor colour;
  bool bold = false;
  bool operator==(const TopTenText&) const = default;
};

inline constexpr int kTopTenPictureWidth = 450;
inline constexpr int kTopTenPictureHeight = 500;

// Every text of the scroll: the title, the two heads, then for each place
// its number, name and score. Without places only the title and the heads.
std::vector<TopTenText> TopTenTexts(const std::optional<TopTenPlaces>& places, bool netList);

class TFormTopTen : public QDialog {
 public:
  // `playerListPath`: the player list file of the kind of play; `netList`:
  // it is the network games' list. The dark window design has a world top
  // ten of its own, reached through the club; this window shows the local
  // list in every design. Beside the scroll a cup and the emblem of the
  // kind of play move when `animate` (the GIF animation option) is on and
  // stand on their first frames when it is off.
  TFormTopTen(const std::string& playerListPath, bool netList, const DesignOptions& design, bool animate,
              QWidget* parent = nullptr);

  // The texts on the scroll as last painted.
  const std::vector<TopTenText>& Texts() const { return texts_; }
  // The scroll as last painted.
  QImage Picture() const { return picture_; }

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Relabel();
  void PaintScroll();

  std::optional<TopTenPlaces> places_;
  bool netList_;
  std::vector<TopTenText> texts_;
  QImage picture_;
  QLabel* image_;
  QLabel* trophy_;  // "ImageTopTen"
  QLabel* club_;    // "ImageClub"
  TZorCardsButton* ok_;
};

}  // namespace mt
