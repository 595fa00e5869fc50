#include "art_output.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace art {
namespace {

QByteArray Encode(const QImage& image, const char* format, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, format, quality)) {
    std::fprintf(stderr, "artgen: cannot encode a %s picture\n", format);
    std::exit(1);
  }
  return bytes;
}

}  // namespace

ArtOutput::ArtOutput(QString root) : root_(std::move(root)) {}

QString ArtOutput::Folder(const QString& library) const {
  const QString folder = root_ + "/" + library;
  QDir().mkpath(folder);
  return folder;
}

void ArtOutput::Save(const QString& library, const QString& file, const QByteArray& bytes) const {
  QFile out(Folder(library) + "/" + file);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(out.fileName()));
    std::exit(1);
  }
}

void ArtOutput::Png(const QString& library, const QString& name, const QImage& image) const {
  Save(library, name + ".png", Encode(image, "PNG", -1));
}

void ArtOutput::Jpeg(const QString& library, const QString& name, const QImage& image, int quality) const {
  Save(library, name + ".jpg", Encode(image.convertToFormat(QImage::Format_RGB32), "JPG", quality));
}

void ArtOutput::Bmp(const QString& library, const QString& name, const QImage& image) const {
  Save(library, name + ".bmp", Encode(image, "BMP", -1));
}

void ArtOutput::Wav(const QString& library, const QString& name, const QByteArray& wavFile) const {
  Save(library, name + ".wav", wavFile);
}

void ArtOutput::Gif(const QString& library, const QString& name, const QByteArray& gifFile) const {
  Save(library, name + ".gif", gifFile);
}

void ArtOutput::Midi(const QString& library, const QString& name, const QByteArray& midiFile) const {
  Save(library, name + ".mid", midiFile);
}

QByteArray MakeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
  QByteArray wav;
  auto le = [&](std::uint32_t v, int width) {
    for (int i = 0; i < width; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  wav += "RIFF";
  le(36 + dataBytes, 4);
  wav += "WAVEfmt ";
  le(16, 4);
  le(1, 2);
  le(1, 2);
  le(static_cast<std::uint32_t>(sampleRate), 4);
  le(static_cast<std::uint32_t>(sampleRate) * 2, 4);
  le(2, 2);
  le(16, 2);
  wav += "data";
  le(dataBytes, 4);
  for (const std::int16_t s : samples) le(static_cast<std::uint16_t>(s), 2);
  return wav;
}

}  // namespace art
