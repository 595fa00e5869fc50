#pragma once
// Where the generator puts what it makes: one folder per resource library
// (named as the library file, without ".dll"), "builtin" for the program's
// own resources. A picture or sound is a file "<Name>.<ext>"; the name is the
// resource name the program asks for.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace art {

inline const QString kBuiltin = QStringLiteral("builtin");
inline const QString kCardsA = QStringLiteral("ZorCards06A");
inline const QString kCardsB = QStringLiteral("ZorCards06B");
inline const QString kCardsC = QStringLiteral("ZorCards06C");
inline const QString kBackgrounds = QStringLiteral("ZorBackG03");
inline const QString kSkin = QStringLiteral("ZorCGraph1");
inline const QString kVoices = QStringLiteral("ZorCVoice3");
inline const QString kCalendar = QStringLiteral("ZorCalendar01");
inline const QString kRadio = QStringLiteral("ZorRadio02");
// Not a library: the desktop icons, plain files for the installer.
inline const QString kIconFolder = QStringLiteral("icons");

class ArtOutput {
 public:
  explicit ArtOutput(QString root);

  // The folder of a library, created when first asked for.
  QString Folder(const QString& library) const;

  void Png(const QString& library, const QString& name, const QImage& image) const;
  void Jpeg(const QString& library, const QString& name, const QImage& image, int quality = 88) const;
  void Bmp(const QString& library, const QString& name, const QImage& image) const;
  void Wav(const QString& library, const QString& name, const QByteArray& wavFile) const;
  void Gif(const QString& library, const QString& name, const QByteArray& gifFile) const;
  void Midi(const QString& library, const QString& name, const QByteArray& midiFile) const;

 private:
  void Save(const QString& library, const QString& file, const QByteArray& bytes) const;
  QString root_;
};

// A mono 16-bit PCM WAV file.
QByteArray MakeWav(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace art
