// mervolina-artgen: makes every picture and sound of the program at build
// time and lists each library's files in a resource collection file
// (OUT/<library>.qrc) for rcc to pack.
// The desktop icons go to OUT/icons as plain files.
//   mervolina-artgen OUT MESSAGES.tsv WORDS.tsv

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "art_modules.h"
#include "message_texts.h"

namespace {

// Resources are looked up by type and lower-case name: "png/ch02medb".
QString ResourceType(const QString& suffix) {
  if (suffix == "jpg") return "jpeg";
  return suffix;
}

bool WriteCollection(const QString& root, const QString& library) {
  QDir folder(root + "/" + library);
  QFile qrc(root + "/" + library + ".qrc");
  if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  QTextStream out(&qrc);
  out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
  const QFileInfoList files = folder.entryInfoList(QDir::Files, QDir::Name);
  for (const QFileInfo& file : files)
    out << "  <file alias=\"" << ResourceType(file.suffix().toLower()) << "/" << file.completeBaseName().toLower()
        << "\">" << library << "/" << file.fileName() << "</file>\n";
  out << "</qresource>\n</RCC>\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: mervolina-artgen OUT MESSAGES.tsv WORDS.tsv\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString root = QString::fromLocal8Bit(argv[1]);
  art::LoadMessageTexts(QString::fromLocal8Bit(argv[2]));
  art::LoadMessageTexts(QString::fromLocal8Bit(argv[3]));
  const art::ArtOutput out(root);
  art::WriteDeckFaces(out);
  art::WriteBacks(out);
  art::WriteBackgrounds(out);
  art::WriteTableArt(out);
  art::WriteSkin(out);
  art::WriteSounds(out);
  art::WriteMidiSong(out);
  art::WriteVoices(out);
  art::WriteMenuArt(out);
  art::WriteWindowArt(out);
  art::WriteEndGameArt(out);
  art::WriteProgramIcon(out);
  art::WriteCountryFlags(out);
  art::WriteAccountArt(out);
  art::WriteChatArt(out);
  art::WriteCalendarArt(out);
  art::WriteRadioArt(out);
  // The libraries only; the icon folder holds plain files and is not packed.
  for (const QString& library : {art::kBuiltin, art::kCardsA, art::kCardsB, art::kCardsC, art::kBackgrounds,
                                 art::kSkin, art::kVoices, art::kCalendar, art::kRadio}) {
    out.Folder(library);
    if (!WriteCollection(root, library)) {
      std::fprintf(stderr, "artgen: cannot write the collection of %s\n", qPrintable(library));
      return 1;
    }
  }
  return 0;
}
