#pragma once
// The pictures of the table in memory: the faces of the chosen deck, the
// backs of the chosen style, the suit signs and the table background; and
// drawing a card or a back into its cell at the current size.

#include <QDate>
#include <QHash>
#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <random>
#include <vector>

#include "core/card.h"
#include "presentation/display_scale.h"

class QPainter;

namespace mt {

// The settings the pictures follow (kept by the options); a fallback
// changes them, and the options write them back.
struct CardSettings {
  int DeckStyle = 0;         // 0-47
  int BackStyle = 0;         // 0-12
  bool AlwaysOneBack = false;  // "Always one": back number 7 every deal
  int BackgroundKind = 2;    // 0 none, 1-10
  int BackgroundColour = 0;  // 0-6
  int MainMenuDesign = 1;    // 1 or 2 (2: the skin background)
  int TableDesign = 1;
  int AuxWindowDesign = 1;
};

// Shows the notice window with its first line.
using Notice = std::function<void(const QString& line)>;
// "Can`t find the file" + " " + file name, in the current language.
QString MissingFileNotice(const QString& fileName);

class CardPictures {
 public:
  explicit CardPictures(Notice notice);

  // The scale of the window; the card cell and card mode follow, with the deck's shape.
  void SetScale(double scale);
  double Scale() const { return scale_; }
  const CardCell& Cell() const { return cell_; }
  bool WideDeck() const { return wide_; }

  // (Re)load the pictures of the settings. False when a fallback was taken
  // (the settings then name what was loaded instead).
  bool LoadDeck(CardSettings& settings);
  bool LoadBacks(CardSettings& settings);
  bool LoadBackground(CardSettings& settings, bool mainMenuSkin, QSize client);

  // The back number of a new deal: the weekday (Monday 1 ... Sunday 7), 7
  // with "Always one", a random 1-10 for the styles of ten backs.
  void PickBack(const CardSettings& settings, QDate today);
  int BackIndex() const { return backIndex_; }

  // The face of a card of the current deck (null for "##").
  QImage CardPicture(Card card) const;
  const QImage& Background() const { return background_; }
  const QImage& SuitSign(int suit, bool large) const { return large ? largeSigns_[suit] : smallSigns_[suit]; }

  // Draw one card cell with its top-left corner at (x, y).
  void DrawCard(QPainter& painter, int x, int y, Card card) const;
  void DrawBack(QPainter& painter, int x, int y) const;

 private:
  bool TryLoadDeck(int number);
  bool TryLoadBacks(int style);
  void DrawPicture(QPainter& painter, int x, int y, const QImage& picture, const QString& cacheKey) const;
  QImage Resampled(const QImage& picture) const;

  Notice notice_;
  double scale_ = 1.0;
  CardCell cell_;
  bool wide_ = true;
  QHash<int, QImage> faces_;  // by card number
  std::vector<QImage> backs_;
  std::array<QImage, 4> smallSigns_, largeSigns_;
  QImage background_;
  int backIndex_ = 1;
  std::mt19937 random_{std::random_device{}()};
  // Faces and backs resampled to the cell, made on first use.
  mutable QHash<QString, QImage> resampled_;
};

// Resource names. A face: suit prefix, denomination part, the code of that
// kind of card in the deck ("Kr2JCelB"); a back: back number name, style code,
// "" small / "B" large wide / "U" large narrow ("Ob03WeCar"); a table
// background: "Fon", kind, colour code, "" small window / "B" ("Fon07OrB").
QString FaceResourceName(int deck, Card card, bool large);
QString BackResourceName(int style, int backNumber, int cardMode, bool wideDeck);
QString BackgroundResourceName(int kind, int colour, bool smallWindow);

// Recolours a red picture for the main menu's colour scheme 1-7.
void RecolourPicture(QImage& picture, int scheme);

}  // namespace mt
