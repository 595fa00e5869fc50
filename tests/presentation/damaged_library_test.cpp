// Damaged resource libraries: the structural check refuses them, the loader
// treats a refused library as missing, and no byte pattern crashes it.

#include <gtest/gtest.h>

#include <QImage>
#include <QtEndian>
#include <functional>
#include <random>
#include <vector>

#include "presentation/card_pictures.h"
#include "presentation/resource_file_check.h"
#include "presentation/resource_library.h"
#include "tests/support/library_folders.h"
#include "util/wav.h"

namespace mt {
namespace {

using test::Libraries;

// The library the build makes; the tests damage it, place it and open it.
constexpr char kSmall[] = "SmallLibrary.dll";

// A view over the array's bytes for CheckLibraryBytes, valid only while the array lives unchanged.
std::string_view View(const QByteArray& bytes) {
  return std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Every number in the library is big-endian. These helpers read and write in place with no bounds
// check, so each offset given must lie inside the bytes.
quint32 Get32(const QByteArray& bytes, qsizetype at) {
  return qFromBigEndian<quint32>(bytes.constData() + at);
}
quint16 Get16(const QByteArray& bytes, qsizetype at) {
  return qFromBigEndian<quint16>(bytes.constData() + at);
}
void Put32(QByteArray& bytes, qsizetype at, quint32 value) { qToBigEndian(value, bytes.data() + at); }
void Put16(QByteArray& bytes, qsizetype at, quint16 value) { qToBigEndian(value, bytes.data() + at); }
void Put64(QByteArray& bytes, qsizetype at, quint64 value) { qToBigEndian(value, bytes.data() + at); }

// Where the parts of a version 3 library lie: a 24-byte header, then the
// sections the header points at; tree nodes are 22 bytes (name offset,
// flags, two 4-byte fields, the modification time).
struct Layout {
  // The section offsets come from the header's 4-byte fields at 8, 12 and 16. Each is counted from
  // the start of the file.
  qsizetype tree, data, names;
  qsizetype Node(qsizetype index) const { return tree + index * 22; }
};

Layout LayoutOf(const QByteArray& library) { return {Get32(library, 8), Get32(library, 12), Get32(library, 16)}; }

// A name entry starts with its 16-bit length and holds one 16-bit character per unit from 6 bytes
// in. The node's first field is that entry's offset inside the names section.
QString NameOf(const QByteArray& library, const Layout& layout, qsizetype node) {
  const qsizetype at = layout.names + Get32(library, layout.Node(node));
  QString name;
  for (quint16 i = 0; i < Get16(library, at); ++i) name += QChar(Get16(library, at + 6 + 2 * i));
  return name;
}

// The node at a path such as "png/chermod", walking the tree from the root.
qsizetype NodeAt(const QByteArray& library, const Layout& layout, const QString& path) {
  // Starts at the root, node 0. For each part it searches the current node's children (count at 6,
  // first index at 10) and keeps the last child with that name; a part that matches none gives -1.
  qsizetype node = 0;
  for (const QString& part : path.split('/')) {
    const qsizetype at = layout.Node(node);
    const qsizetype first = Get32(library, at + 10);
    const qsizetype count = Get32(library, at + 6);
    node = -1;
    for (qsizetype child = first; child < first + count; ++child)
      if (NameOf(library, layout, child) == part) node = child;
    if (node < 0) return -1;
  }
  return node;
}

// The data entry of a file node: its 4-byte length, then its bytes.
qsizetype DataAt(const QByteArray& library, const Layout& layout, qsizetype node) {
  // For a file node, the field at 10 is its entry's offset inside the data section.
  return layout.data + Get32(library, layout.Node(node) + 10);
}

class DamagedLibrary : public ::testing::Test {
 protected:
  // The layout is read once from the undamaged bytes, and every case reuses its offsets on its
  // damaged copy.
  DamagedLibrary() : small(Libraries::Built(kSmall)), layout(LayoutOf(small)) { InitProgramResources(); }
  void SetUp() override {
    // An ASSERT in SetUp stops the test. So no case runs against a library that is already
    // refused, of another version, or without the file the cases damage.
    ASSERT_EQ(CheckLibraryBytes(View(small)), LibraryFault::None) << "the library the build made is whole";
    ASSERT_EQ(Get32(small, 4), 3u) << "packed as version 3";
    ASSERT_GE(NodeAt(small, layout, "png/chermod"), 0);
  }
  qsizetype Node(const QString& path) const { return NodeAt(small, layout, path); }

  const QByteArray small;
  const Layout layout;
};

// Each case damages one thing in a fresh copy. The check must name the expected fault, and both
// opening the library and loading a picture from it must fail.
TEST_F(DamagedLibrary, EachKindOfDamageIsRefused) {
  const qsizetype size = small.size();
  const qsizetype file = Node("png/chermod");
  const qsizetype folder = Node("png");
  struct Case {
    const char* what;
    std::function<void(QByteArray&)> damage;
    LibraryFault fault;
  };
  // The header is 24 bytes, so a cut to 21 is too short, and 3 as the names offset points inside
  // it. In a node's 16-bit flags at 4, 0 marks a file. A first child of 0, or of the folder's own
  // index, makes the tree lead back to itself.
  const std::vector<Case> cases = {
      {"empty", [](QByteArray& b) { b.clear(); }, LibraryFault::TooShort},
      {"cut inside the header", [](QByteArray& b) { b.truncate(21); }, LibraryFault::TooShort},
      {"bad magic", [](QByteArray& b) { b[0] = 'Q'; }, LibraryFault::NotALibrary},
      {"unknown version", [](QByteArray& b) { Put32(b, 4, 4); }, LibraryFault::UnknownVersion},
      {"tree offset past the end", [&](QByteArray& b) { Put32(b, 8, size); }, LibraryFault::SectionOutside},
      {"data offset far past the end", [](QByteArray& b) { Put32(b, 12, 0xFFFFFFF0); }, LibraryFault::SectionOutside},
      {"names offset inside the header", [](QByteArray& b) { Put32(b, 16, 3); }, LibraryFault::SectionOutside},
      {"zstd named in the header", [](QByteArray& b) { Put32(b, 20, 4); }, LibraryFault::UnreadablePacking},
      {"cut inside the tree", [&](QByteArray& b) { b.truncate(layout.Node(file) + 5); }, LibraryFault::NodeOutside},
      {"root is a file", [&](QByteArray& b) { Put16(b, layout.Node(0) + 4, 0); }, LibraryFault::RootNotAFolder},
      {"unknown node flag", [&](QByteArray& b) { Put16(b, layout.Node(file) + 4, 8); },
       LibraryFault::UnreadablePacking},
      {"zstd entry", [&](QByteArray& b) { Put16(b, layout.Node(file) + 4, 4); }, LibraryFault::UnreadablePacking},
      {"compressed folder", [&](QByteArray& b) { Put16(b, layout.Node(folder) + 4, 3); },
       LibraryFault::UnreadablePacking},
      {"child index out of range", [&](QByteArray& b) { Put32(b, layout.Node(folder) + 10, 1000); },
       LibraryFault::NodeOutside},
      {"child count out of range", [&](QByteArray& b) { Put32(b, layout.Node(0) + 6, 0x7FFFFFFF); },
       LibraryFault::NodeOutside},
      {"negative first child", [&](QByteArray& b) { Put32(b, layout.Node(folder) + 10, 0xFFFFFFFF); },
       LibraryFault::NodeOutside},
      {"name offset past the end", [&](QByteArray& b) { Put32(b, layout.Node(file), size); },
       LibraryFault::NameOutside},
      {"name running past the end",
       [&](QByteArray& b) {
         // 50 characters promised, 4 there.
         Put32(b, layout.Node(file), static_cast<quint32>(b.size() - layout.names));
         b.append(QByteArray::fromHex("0032 00000000 006e 0061 006d 0065"));
       },
       LibraryFault::NameOutside},
      {"name length past the end",
       [&](QByteArray& b) { Put16(b, layout.names + Get32(b, layout.Node(file)), 0xFFFF); },
       LibraryFault::NameOutside},
      {"data offset past the end", [&](QByteArray& b) { Put32(b, layout.Node(file) + 10, size); },
       LibraryFault::DataOutside},
      {"data length past the end", [&](QByteArray& b) { Put32(b, DataAt(b, layout, file), size); },
       LibraryFault::DataOutside},
      {"data length of 4 GB", [&](QByteArray& b) { Put32(b, DataAt(b, layout, file), 0xFFFFFFFF); },
       LibraryFault::DataOutside},
      {"modification time in year 300000", [&](QByteArray& b) { Put64(b, layout.Node(file) + 14, 1ull << 53); },
       LibraryFault::BadTimestamp},
      {"a folder holding the root", [&](QByteArray& b) { Put32(b, layout.Node(folder) + 10, 0); },
       LibraryFault::Cycle},
      {"a folder holding itself",
       [&](QByteArray& b) { Put32(b, layout.Node(folder) + 10, static_cast<quint32>(folder)); }, LibraryFault::Cycle},
  };

  // Each damaged copy is placed under the library's name, taking the place of the one before.
  Libraries libraries({});
  QImage picture;
  for (const Case& c : cases) {
    QByteArray damaged = small;
    c.damage(damaged);
    EXPECT_EQ(CheckLibraryBytes(View(damaged)), c.fault) << c.what;
    libraries.Place(kSmall, damaged);
    EXPECT_FALSE(ResourceLibrary(kSmall).IsOpen()) << c.what;
    EXPECT_FALSE(LoadLibraryImage("CherMod", kSmall, picture)) << c.what;
  }
  // Putting the whole bytes back shows that the failures came from the damage, not from the setup.
  libraries.Place(kSmall, small);
  EXPECT_TRUE(LoadLibraryImage("CherMod", kSmall, picture)) << "the undamaged library loads";
}

// A zlib entry is read (the format packs one as its unpacked size, then the
// zlib stream, the way qCompress does); one that names an unpacked size past
// any picture is refused, since the loader would allocate it at once.
TEST_F(DamagedLibrary, ZlibEntriesAreReadWithinBounds) {
  const qsizetype file = Node("png/chermod");
  QByteArray packed = small;
  // The file's current entry is a 4-byte length and then the plain bytes, which become the data to
  // pack.
  const qsizetype entry = DataAt(small, layout, file);
  const QByteArray plain = small.mid(entry + 4, Get32(small, entry));
  const QByteArray zlib = qCompress(plain);
  // Appends a new entry at the end. The node's data field is set to its offset from the data
  // section, taken before anything is appended; then come a 4-byte length, filled with the packed
  // size, and the qCompress output.
  Put32(packed, layout.Node(file) + 10, static_cast<quint32>(packed.size() - layout.data));
  packed.append(4, '\0');
  Put32(packed, packed.size() - 4, static_cast<quint32>(zlib.size()));
  packed.append(zlib);
  // Flag 1 marks the file's entry as zlib, and 1 at header byte 20 names zlib as the packing; the
  // check accepts the pair.
  Put16(packed, layout.Node(file) + 4, 1);
  Put32(packed, 20, 1);
  ASSERT_EQ(CheckLibraryBytes(View(packed)), LibraryFault::None);

  Libraries libraries({});
  libraries.Place(kSmall, packed);
  {
    ResourceLibrary library(kSmall);
    ASSERT_TRUE(library.IsOpen());
    EXPECT_EQ(library.Data("png", "chermod"), plain);
  }

  QByteArray boundless = packed;
  // qCompress's own 4-byte unpacked size sits where the zlib bytes start, and 0xFFFFFFFF there
  // names about 4 GB.
  Put32(boundless, packed.size() - zlib.size(), 0xFFFFFFFF);
  EXPECT_EQ(CheckLibraryBytes(View(boundless)), LibraryFault::BadPackedData);
  QByteArray stub = packed;
  // Sets the entry's length to 2, fewer bytes than the 4-byte unpacked size that must open it.
  Put32(stub, packed.size() - zlib.size() - 4, 2);
  EXPECT_EQ(CheckLibraryBytes(View(stub)), LibraryFault::BadPackedData);
}

TEST_F(DamagedLibrary, ADamagedLibraryFallsBackLikeAMissingOne) {
  QByteArray backgrounds = Libraries::Built("ZorBackG03.dll");
  ASSERT_FALSE(backgrounds.isEmpty());
  // This count makes the check refuse the background library, so the loader must act as if the
  // file were missing.
  Put32(backgrounds, LayoutOf(backgrounds).Node(0) + 6, 0x7FFFFFFF);  // the root's child count
  Libraries libraries({});
  libraries.Place("ZorBackG03.dll", backgrounds);
  QStringList notices;
  CardPictures pictures([&](const QString& line) { notices << line; });
  CardSettings settings;
  // Kind 7 with colour 2 asks for a picture from that library. On failure the settings fall back
  // to kind 2 and colour 0, and a built-in background of the requested size is used.
  settings.BackgroundKind = 7;
  settings.BackgroundColour = 2;
  EXPECT_FALSE(pictures.LoadBackground(settings, false, QSize(760, 500)));
  EXPECT_EQ(notices, QStringList{"Can`t find the file ZorBackG03.dll"});
  EXPECT_EQ(settings.BackgroundKind, 2);
  EXPECT_EQ(settings.BackgroundColour, 0);
  EXPECT_EQ(pictures.Background().size(), QSize(760, 500)) << "the built-in background";
}

// Every 4-byte field of the header and the tree, and every entry's length:
// the places a boundary value does the most harm.
std::vector<qsizetype> NumberFields(const QByteArray& library, const Layout& layout) {
  // Collects the header's four offset fields, then every 22-byte stride from the tree start to the
  // end of the bytes. Where a stride's flags read 0, that data entry's length field is added too.
  // Offsets 14 and 18 are the two halves of the 8-byte time, and offsets past the end are left to
  // Mutate's bounds checks.
  std::vector<qsizetype> fields = {8, 12, 16, 20};
  for (qsizetype at = layout.tree; at + 22 <= library.size(); at += 22) {
    for (const qsizetype offset : {0, 6, 10, 14, 18}) fields.push_back(at + offset);
    if (Get16(library, at + 4) == 0) fields.push_back(layout.data + Get32(library, at + 10));
  }
  return fields;
}

// Produces damaged copies of one library from a fixed seed, so every run tries the same sequence
// and a failing round can be found again.
class Mutator {
 public:
  Mutator(const QByteArray& whole, const Layout& layout)
      : whole_(whole), fields_(NumberFields(whole, layout)), structure_(layout.names), random_(20240521) {}

  QByteArray Next() {
    QByteArray bytes = whole_;
    // Applies one to three mutations. The loop stops once a cut leaves nothing, since Below(0)
    // would divide by zero.
    for (int n = Below(3) + 1; n > 0 && !bytes.isEmpty(); --n) Mutate(bytes);
    return bytes;
  }

 private:
  // n must be positive; the result is a random value modulo n, in 0 .. n - 1.
  int Below(qsizetype n) { return static_cast<int>(random_() % static_cast<quint64>(n)); }
  // Half the damage goes to the header, names and tree, where a byte matters
  // most; the rest anywhere, into the pictures and sounds too.
  qsizetype Offset(const QByteArray& bytes) {
    // Half the time the offset is uniform over the whole copy, and it always is when the copy is
    // no longer than the names offset. Otherwise it is a header byte one time in four, and else a
    // byte at or after the names offset.
    if (Below(2) == 0 || bytes.size() <= structure_) return Below(bytes.size());
    return Below(4) == 0 ? Below(24) % bytes.size() : structure_ + Below(bytes.size() - structure_);
  }
  quint32 Boundary(const QByteArray& bytes, quint32 was) {
    const quint32 size = static_cast<quint32>(bytes.size());
    // Picks one of 18 values: small numbers, 16- and 32-bit limits, the size and its neighbours,
    // the old value plus or minus one or doubled, or a random number. The unsigned arithmetic
    // wraps, so 0 - 1 gives 0xFFFFFFFF.
    const quint32 values[] = {0, 1, 2, 3, 4, 0x7FFF, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF,
                              size, size - 1, size + 1, size - 4, was + 1, was - 1, was * 2, static_cast<quint32>(random_())};
    return values[Below(std::size(values))];
  }
  void Mutate(QByteArray& bytes) {
    // There are seven equally likely kinds. Cases 2 and 3 share a branch, so a 32-bit boundary
    // value is twice as likely as each of the others.
    switch (Below(7)) {
      case 0: {
        const qsizetype at = Offset(bytes);
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
        break;
      }
      case 1:
        bytes[Offset(bytes)] = static_cast<char>(Below(256));
        break;
      case 2:
      case 3: {
        const qsizetype at = fields_[Below(fields_.size())];
        if (at + 4 <= bytes.size()) Put32(bytes, at, Boundary(bytes, Get32(bytes, at)));
        break;
      }
      case 4: {
        // The 16-bit value goes at a field or 4 bytes past it, which in a node is its flags.
        const qsizetype at = fields_[Below(fields_.size())] + 4 * Below(2);
        if (at + 2 <= bytes.size()) Put16(bytes, at, static_cast<quint16>(Boundary(bytes, Get16(bytes, at))));
        break;
      }
      case 5:
        // Offset is below the size, so the copy always gets shorter and may become empty.
        bytes.truncate(Offset(bytes));
        break;
      case 6:
        // Appends 1 to 64 bytes, each zero or random with equal odds.
        for (int n = Below(64) + 1; n > 0; --n) bytes.append(static_cast<char>(Below(2) ? Below(256) : 0));
        break;
    }
  }

  const QByteArray whole_;
  const std::vector<qsizetype> fields_;
  const qsizetype structure_;
  std::mt19937_64 random_;
};

// Each round places a mutant and loads two pictures, a JPEG and a sound from it. It then compares
// whether the library opens with whether the check accepts the bytes; a crash ends the whole run.
TEST_F(DamagedLibrary, NoBytePatternCrashesTheLoader) {
  constexpr int kRounds = 4000;
  Libraries libraries({});
  Mutator mutator(small, layout);
  // The refusals and the picture readers' complaints would fill the log.
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  int accepted = 0, pictures = 0, sounds = 0, disagreements = 0, firstDisagreement = -1;
  for (int round = 0; round < kRounds; ++round) {
    const QByteArray mutant = mutator.Next();
    libraries.Place(kSmall, mutant);
    const bool whole = CheckLibraryBytes(View(mutant)) == LibraryFault::None;
    QImage picture;
    pictures += LoadLibraryImage("CherMod", kSmall, picture);
    pictures += LoadLibraryImage("Ch02Mod", kSmall, picture);
    pictures += LoadLibraryJpeg("Fon03B2", kSmall, picture);
    ResourceLibrary library(kSmall);
    sounds += ParseWav(View(library.Data("wav", "STimerA"))).has_value();
    // The post-increment makes only the first disagreement record its round.
    if (library.IsOpen() != whole && disagreements++ == 0) firstDisagreement = round;
    accepted += whole;
  }
  qInstallMessageHandler(previous);
  EXPECT_EQ(disagreements, 0) << "the loader opens exactly what the check accepts; first in round "
                              << firstDisagreement;
  // Both sides of the check were exercised, and the accepted libraries were read.
  EXPECT_GT(accepted, kRounds / 10);
  EXPECT_LT(accepted, kRounds * 9 / 10);
  EXPECT_GT(pictures, accepted);
  EXPECT_GT(sounds, accepted / 2);
}

}  // namespace
}  // namespace mt
