// Loading a deck at each card mode, and drawing a card at the middle size,
// each beside a plain baseline in the same run: loading against decoding the
// same 52 pictures from memory (what any loader must do), drawing against
// resampling the face anew for every draw.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <string>
#include <utility>

#include "presentation/card_pictures.h"
#include "presentation/resource_library.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "card_pictures_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* a = new QApplication(argc, argv);
    mt::InitProgramResources();
    return a;
  }();
  return *app;
}

void LoadDeck(benchmark::State& state, double scale) {
  App();
  mt::CardPictures pictures([](const QString&) {});
  pictures.SetScale(scale);
  mt::CardSettings settings;
  settings.DeckStyle = 5;  // a library deck: faces are unscrambled as they load
  for (auto _ : state) {
    settings.DeckStyle = 5;
    benchmark::DoNotOptimize(pictures.LoadDeck(settings));
  }
}
void LoadDeckBaseline(benchmark::State& state, double scale) {
  App();
  const bool large = scale >= 1.3;
  QList<QByteArray> files;
  {
    mt::ResourceLibrary library("ZorCards06A.dll");
    for (int n = 1; n <= mt::kDeckSize; ++n)
      files << library.Data("png", mt::FaceResourceName(5, mt::CardFromNumber(n), large));
  }
  for (auto _ : state)
    for (const QByteArray& file : files) benchmark::DoNotOptimize(QImage::fromData(file, "PNG"));
}


void DrawCardMiddleSize(benchmark::State& state) {
  App();
  mt::CardPictures pictures([](const QString&) {});
  pictures.SetScale(1.3);  // 990 x 650: card mode 0
  mt::CardSettings settings;
  pictures.LoadDeck(settings);
  QImage table(990, 650, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&table);
  int n = 0;
  for (auto _ : state) pictures.DrawCard(painter, 100 + n % 8 * 95, 100, mt::CardFromNumber(n % 52 + 1)), ++n;
}


void DrawCardMiddleSizeBaseline(benchmark::State& state) {
  App();
  mt::CardPictures pictures([](const QString&) {});
  pictures.SetScale(1.3);
  mt::CardSettings settings;
  pictures.LoadDeck(settings);
  QImage table(990, 650, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&table);
  int n = 0;
  for (auto _ : state) {
    const QImage face = pictures.CardPicture(mt::CardFromNumber(n % 52 + 1));
    painter.drawImage(QRect(100 + n % 8 * 95, 100, 92, 125), face.scaled(92, 125, Qt::IgnoreAspectRatio,
                                                                         Qt::SmoothTransformation));
    ++n;
  }
}
const bool registered = [] {
  for (const auto& [name, scale] : {std::pair{"LoadDeck/mode1", 1.0}, {"LoadDeck/mode0", 1.3}, {"LoadDeck/mode2", 2.0}}) {
    benchmark::RegisterBenchmark(name, LoadDeck, scale)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string(name) + "/baseline").c_str(), LoadDeckBaseline, scale)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("DrawCard/990x650", DrawCardMiddleSize)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("DrawCard/990x650/baseline", DrawCardMiddleSizeBaseline)->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
