// Spoken card names, one recording per card and language, made by the
// espeak-ng speech synthesizer. A language whose voice is not installed gets
// no recordings; the program then stays silent in it.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "art_modules.h"

namespace art {
namespace {

// No more than this many espeak-ng processes run at once; WriteVoices finishes the oldest job
// before it starts another.
constexpr int kParallel = 4;
// Tidy scales each recording so that its loudest sample lands at 0.7 × 32767 ≈ 22937.
constexpr double kPeak = 0.7;  // -3 dBFS: speech peaks briefly, so it may sit higher than the effects

// In the resource names' order: hearts, diamonds, clubs, spades.
constexpr std::array<const char*, 4> kSuitPrefixes{"Ch", "Bu", "Kr", "Pi"};
// 2 to 10, jack, queen, king, ace.
constexpr std::array<const char*, 13> kRankParts{"02", "03", "04", "05", "06", "07", "08",
                                                  "09", "10", "2J", "3Q", "4K", "5A"};

// Suits and ranks are indexed in the same order as kSuitPrefixes and kRankParts, so each (suit,
// rank) pair lines up with its resource name.
struct Language {
  // Appended to each resource name, and named in the warning when the voice is missing.
  const char* suffix;
  const char* voice;    // espeak-ng voice name
  const char* pattern;  // %1 the rank, %2 the suit
  std::array<const char*, 4> suits;
  std::array<const char*, 13> ranks;
  // Where the suit is an adjective agreeing with the rank: the rank's gender
  // ('m', 'f', 'n') picks one of the suit's forms "m|f|n".
  const char* genders = nullptr;
};

// Each entry whose voice is installed yields 4 × 13 = 52 recordings.
const Language kLanguages[] = {
    {"Eng", "en", "%1 of %2", {"hearts", "diamonds", "clubs", "spades"},
     {"Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack", "Queen", "King", "Ace"}},
    {"Rus", "ru", "%1 %2", {"червей", "бубен", "треф", "пик"},
     {"Двойка", "Тройка", "Четвёрка", "Пятёрка", "Шестёрка", "Семёрка", "Восьмёрка", "Девятка", "Десятка", "Валет",
      "Дама", "Король", "Туз"}},
    {"Deu", "de", "%2 %1", {"Herz", "Karo", "Kreuz", "Pik"},
     {"Zwei", "Drei", "Vier", "Fünf", "Sechs", "Sieben", "Acht", "Neun", "Zehn", "Bube", "Dame", "König", "Ass"}},
    {"Fra", "fr", "%1 de %2", {"cœur", "carreau", "trèfle", "pique"},
     {"Deux", "Trois", "Quatre", "Cinq", "Six", "Sept", "Huit", "Neuf", "Dix", "Valet", "Dame", "Roi", "As"}},
    {"Spa", "es", "%1 de %2", {"corazones", "diamantes", "tréboles", "picas"},
     {"Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Ocho", "Nueve", "Diez", "Jota", "Reina", "Rey", "As"}},
    // The plain Mandarin voice reads its dictionary's pinyin as English
    // letters; the pinyin variant speaks the same characters properly.
    {"Chi", "cmn-latn-pinyin", "%2%1", {"红桃", "方块", "梅花", "黑桃"},
     {"二", "三", "四", "五", "六", "七", "八", "九", "十", "J", "Q", "K", "A"}},
    {"Ita", "it", "%1 di %2", {"cuori", "quadri", "fiori", "picche"},
     {"Due", "Tre", "Quattro", "Cinque", "Sei", "Sette", "Otto", "Nove", "Dieci", "Fante", "Donna", "Re", "Asso"}},
    {"Cze", "cs", "%2 %1",
     {"Srdcový|Srdcová|Srdcové", "Kárový|Kárová|Kárové", "Křížový|Křížová|Křížové", "Pikový|Piková|Pikové"},
     {"dvojka", "trojka", "čtyřka", "pětka", "šestka", "sedmička", "osmička", "devítka", "desítka", "kluk", "dáma",
      "král", "eso"},
     "fffffffffmfmn"},
    // Numbers in kana, so they are read the way players count cards.
    {"Jap", "ja", "%2の%1", {"ハート", "ダイヤ", "クラブ", "スペード"},
     {"に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう", "じゅう", "ジャック", "クイーン", "キング", "エース"}},
    {"Kor", "ko", "%2 %1", {"하트", "다이아몬드", "클로버", "스페이드"},
     {"이", "삼", "사", "오", "육", "칠", "팔", "구", "십", "잭", "퀸", "킹", "에이스"}},
};

// Every error in this file ends the whole program with exit status 1, so a single bad card stops
// all output rather than leaving a gap.
[[noreturn]] void Fail(const QString& message) {
  std::fprintf(stderr, "artgen: %s\n", qPrintable(message));
  std::exit(1);
}

// For English, suit 0 and rank 12 fill "%1 of %2" to give "Ace of hearts". For Czech, rank 0 has
// gender 'f', which picks form 1, giving "Srdcová dvojka".
QString CardName(const Language& language, int suit, int rank) {
  QString suitWord = QString::fromUtf8(language.suits[suit]);
  if (language.genders) {
    const int form = static_cast<int>(QByteArray("mfn").indexOf(language.genders[rank]));
    suitWord = suitWord.split('|').at(form);
  }
  // The two-argument arg fills %1 and %2 in a single pass, so a word that contains '%' is not
  // substituted again.
  return QString::fromUtf8(language.pattern).arg(QString::fromUtf8(language.ranks[rank]), suitWord);
}

QString FindSynthesizer() {
  const QString program = QStandardPaths::findExecutable("espeak-ng");
  if (program.isEmpty())
    Fail("espeak-ng is needed for the spoken card names; install the Debian package espeak-ng "
         "(scripts/install-deps does)");
  return program;
}

// The names espeak-ng answers to: each voice's language and the other
// languages it is listed for, e.g. "(en 2)".
QSet<QString> InstalledVoices(const QString& program) {
  // The listing must finish within ten seconds with exit code 0; otherwise the program fails.
  QProcess process;
  process.start(program, {"--voices"});
  if (!process.waitForFinished(10000) || process.exitCode() != 0) Fail("espeak-ng cannot list its voices");
  QSet<QString> voices;
  const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  // mid(1) skips the header row of the listing.
  for (const QString& line : lines.mid(1)) {
    // simplified collapses runs of spaces, so splitting on one space gives clean fields. A field
    // such as "(en" becomes "en", while "2)" is ignored.
    const QStringList fields = line.simplified().split(' ');
    if (fields.size() > 1) voices.insert(fields[1]);
    for (const QString& field : fields)
      if (field.startsWith('(')) voices.insert(field.mid(1));
  }
  return voices;
}

// rate is in samples per second, taken from the fmt chunk; samples are mono 16-bit values.
struct WavSamples {
  int rate = 0;
  std::vector<std::int16_t> samples;
};

// Reads `width` bytes starting at `at`, lowest byte first; for example, bytes 0x44 0xAC 0x00 0x00
// with width 4 give 44100.
std::uint32_t LittleEndian(const QByteArray& bytes, qsizetype at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// The mono 16-bit PCM espeak-ng writes; anything else is refused.
std::optional<WavSamples> ReadWav(const QByteArray& file) {
  // RIFF is at offset 0 and WAVE at offset 8; chunks begin at offset 12.
  if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return std::nullopt;
  WavSamples wav;
  bool format = false;
  for (qsizetype at = 12; at + 8 <= file.size();) {
    const QByteArray id = file.mid(at, 4);
    // The declared size is clamped to the bytes that remain, so a size that is too large cannot
    // read past the end of the file.
    const qsizetype size = std::min<qsizetype>(LittleEndian(file, at + 4, 4), file.size() - at - 8);
    if (id == "fmt " && size >= 16) {
      // Accepted only when the audio format is 1 (PCM), there is 1 channel, and bits per sample,
      // at payload offset 14, is 16.
      format = LittleEndian(file, at + 8, 2) == 1 && LittleEndian(file, at + 10, 2) == 1 &&
               LittleEndian(file, at + 22, 2) == 16;
      wav.rate = static_cast<int>(LittleEndian(file, at + 12, 4));
    } else if (id == "data" && format) {
      // An odd trailing byte in the data is dropped.
      for (qsizetype i = 0; i + 1 < size; i += 2)
        wav.samples.push_back(static_cast<std::int16_t>(LittleEndian(file, at + 8 + i, 2)));
      return wav;
    }
    // Chunks are padded to an even length, so a size of 7 advances 8 + 7 + 1 = 16 bytes.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

// Cuts the silence around the words, keeping a short margin, and brings every
// recording to one level, with fades so that neither end clicks.
std::vector<std::int16_t> Tidy(const std::vector<std::int16_t>& samples, int rate) {
  // Starting at 1 keeps the gain division finite on all-zero input.
  int peak = 1;
  for (const std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  // The threshold is 2% of the peak, with a floor of 64; a peak of 20000 gives 400.
  const int threshold = std::max(64, peak / 50);
  auto loud = [&](std::int16_t s) { return std::abs(static_cast<int>(s)) > threshold; };
  const auto firstLoud = std::find_if(samples.begin(), samples.end(), loud);
  const auto lastLoud = std::find_if(samples.rbegin(), samples.rend(), loud);
  // A recording with no sample above the threshold comes back untouched, with no gain and no
  // fades.
  if (firstLoud == samples.end()) return samples;
  // The recording keeps 1/50 s before the first loud sample and 1/12 s after the last; at 22050 Hz
  // that is 441 and 1837 samples.
  const std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, (firstLoud - samples.begin()) - rate / 50);
  const std::ptrdiff_t end = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(samples.size()),
                                                      (samples.rend() - lastLoud) + rate / 12);
  // The fade is 1/200 s (110 samples at 22050 Hz), capped at half the length so the two fades
  // never overlap.
  const std::ptrdiff_t count = end - first, fade = std::min<std::ptrdiff_t>(rate / 200, count / 2);
  // A peak of 20000 gives a gain of about 1.147.
  const double gain = kPeak * 32767.0 / peak;
  std::vector<std::int16_t> out(static_cast<std::size_t>(count));
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    // The distance to the nearer end sets a linear ramp from 0 to full level across the fade.
    const std::ptrdiff_t edge = std::min(i, count - 1 - i);
    const double level = edge < fade ? static_cast<double>(edge) / static_cast<double>(fade) : 1.0;
    // Every |sample| is at most the peak, so the scaled value stays within ±22937 and cannot
    // overflow int16.
    out[static_cast<std::size_t>(i)] =
        static_cast<std::int16_t>(std::lround(samples[static_cast<std::size_t>(first + i)] * gain * level));
  }
  return out;
}

struct Recording {
  QString name;  // resource name
  QString voice;
  QString text;
};

// Recordings are ordered by language, then suit, then rank. A missing voice costs only that
// language's cards, with a warning.
std::vector<Recording> Recordings(const QSet<QString>& installed) {
  std::vector<Recording> recordings;
  for (const Language& language : kLanguages) {
    if (!installed.contains(language.voice)) {
      std::fprintf(stderr, "artgen: no espeak-ng voice \"%s\"; no %s card names\n", language.voice, language.suffix);
      continue;
    }
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 0; rank < 13; ++rank)
        recordings.push_back({QString(kSuitPrefixes[suit]) + kRankParts[rank] + "Voice" + language.suffix,
                              language.voice, CardName(language, suit, rank)});
  }
  return recordings;
}

// recording points into the vector that WriteVoices owns, which must outlive every job; file is
// that job's scratch WAV.
struct Running {
  const Recording* recording;
  QString file;
  std::unique_ptr<QProcess> process;
};

// Waits up to 30 s for the job, then reads, checks and tidies its WAV, and passes the result to
// `out` at the same sample rate.
void Finish(const ArtOutput& out, Running& running) {
  QProcess& process = *running.process;
  const QString& text = running.recording->text;
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    Fail(QString("espeak-ng failed to speak \"%1\": %2").arg(text, QString::fromUtf8(process.readAllStandardError())));
  QFile file(running.file);
  if (!file.open(QIODevice::ReadOnly)) Fail("espeak-ng wrote nothing for \"" + text + "\"");
  const std::optional<WavSamples> wav = ReadWav(file.readAll());
  if (!wav || wav->samples.empty()) Fail("espeak-ng wrote an unexpected WAV file for \"" + text + "\"");
  out.Wav(kVoices, running.recording->name, MakeWav(Tidy(wav->samples, wav->rate), wav->rate));
}

}  // namespace

void WriteVoices(const ArtOutput& out) {
  const QString program = FindSynthesizer();
  const std::vector<Recording> recordings = Recordings(InstalledVoices(program));
  // QTemporaryDir removes the folder and its WAVs when WriteVoices returns, which is after every
  // job has been finished.
  const QTemporaryDir scratch;
  if (!scratch.isValid()) Fail("cannot make a scratch folder for the spoken card names");
  // The jobs form a first-in, first-out queue, so results are handed to `out` in the order the
  // jobs were started.
  std::deque<Running> running;
  for (std::size_t i = 0; i < recordings.size(); ++i) {
    if (running.size() == kParallel) {
      Finish(out, running.front());
      running.pop_front();
    }
    const Recording& recording = recordings[i];
    // Naming each file by its index keeps the parallel jobs from writing to the same file.
    Running job{&recording, scratch.filePath(QString::number(i) + ".wav"), std::make_unique<QProcess>()};
    // -b 1 takes the text as UTF-8, -s 155 sets the speaking rate in words per minute, and -w
    // writes the WAV to the scratch file.
    job.process->start(program, {"-v", recording.voice, "-b", "1", "-s", "155", "-w", job.file, recording.text});
    running.push_back(std::move(job));
  }
  // Collects the jobs still running, at most kParallel of them.
  for (Running& job : running) Finish(out, job);
}

}  // namespace art
