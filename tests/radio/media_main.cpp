// main() of the tests that play streams: offscreen windows and the media
// back-end the program itself chooses.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "radio/audio_stream.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  mt::ChooseMediaBackend();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
