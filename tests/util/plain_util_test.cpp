/*
 * Tests helpers that need no network. They cover number parsing with a fallback, the interface
 * report text, the config document (values, notice, top-ten switches and byte decoding), strict
 * dotted IPv4 parsing and WAV parsing. Most tests are tables: a local Case struct pairs each input
 * with its expected output, and a loop checks each row with the input in the failure message.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "util/dotted_address.h"
#include "util/interface_report.h"
#include "util/parse_number.h"
#include "util/remote_config.h"
#include "util/wav.h"
#include "tests/support/wav_file.h"

namespace mt {
namespace {

TEST(ParseNumber, StoredNumbers) {
  struct Case {
    const char* text;
    double fallback;
    double value;
  };
  const Case cases[] = {
      {"12.5", 0, 12.5},  {"12,5", 0, 12.5},   {"", 3, 3},       {"   ", 3, 3},     {"  7 ", 0, 7},
      {"-3,25", 0, -3.25}, {"42", 0, 42},      {" -0,05", 1, -0.05}, {"99,99", 0, 99.99},
      {"abc", 4, 4},      {"12.5.3", 4, 4},   {"1 000", 4, 4},  {"-", 4, 4},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseNumber(c.text, c.fallback), c.value) << '"' << c.text << '"';
}

TEST(InterfaceReport, OneLinePerInterfaceSixAddresses) {
  std::vector<InterfaceInfo> interfaces;
  for (int i = 0; i < 8; ++i)
    interfaces.push_back({"10.0.0." + std::to_string(i + 1), "255.255.255.0", "10.0.0.255", i != 3, i != 0, i == 0});
  const InterfaceReport report = BuildInterfaceReport(interfaces);
  size_t lines = 0;
  // Counts CRLF pairs. Each interface's line ends with one, so 8 interfaces give 8.
  for (size_t at = report.report.find("\r\n"); at != std::string::npos; at = report.report.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, 8u);
  // Only the first kOwnAddresses addresses are kept, in interface order.
  for (int i = 0; i < kOwnAddresses; ++i) EXPECT_EQ(report.ownAddresses[i], "10.0.0." + std::to_string(i + 1));
  EXPECT_EQ(report.report.substr(0, report.report.find("\r\n") + 2),
            " IP=10.0.0.1, Mask=255.255.255.0, Broadcast=10.0.0.255, Interface UP, Broadcasts NOT supported,"
            " Loopback interface\r\n");
  EXPECT_NE(report.report.find(" IP=10.0.0.4, Mask=255.255.255.0, Broadcast=10.0.0.255, Interface DOWN,"
                               " Broadcasts supported, Network interface\r\n"),
            std::string::npos);
  EXPECT_FALSE(report.failed);
}

TEST(RemoteConfig, Values) {
  const std::string doc = "StatPath=http://s/stat.php#AccPath:http://a/acc.php#Last=tail";
  EXPECT_EQ(ConfigValue(doc, "StatPath"), "http://s/stat.php");
  // Any single character after the name counts as the separator, here ':'.
  EXPECT_EQ(ConfigValue(doc, "AccPath"), "http://a/acc.php") << "the separator may be any character";
  EXPECT_EQ(ConfigValue(doc, "Last"), "tail") << "a value at the end needs no '#'";
  EXPECT_EQ(ConfigValue(doc, "Missing"), std::nullopt);
  // A name with nothing after it gives an empty value, not nullopt.
  EXPECT_EQ(ConfigValue("Key", "Key"), "");
}

TEST(RemoteConfig, Notice) {
  const RemoteNotice notice = ParseRemoteNotice(
      "Google_Play_Link_Mervolina-3=store#DownLoad_Link_Mervolina-3=apk#NewsMerv35.3=Y#One#Two#Three#ignored#");
  EXPECT_EQ(notice.storeLink, "store");
  EXPECT_EQ(notice.downloadLink, "apk");
  EXPECT_TRUE(notice.show);
  EXPECT_EQ(notice.lines[0], "One");
  EXPECT_EQ(notice.lines[2], "Three");
  // 'N' hides the notice, but its three lines are still read.
  const RemoteNotice hidden = ParseRemoteNotice("NewsMerv35.3=N#a#b#c#");
  EXPECT_FALSE(hidden.show);
  EXPECT_EQ(hidden.lines[1], "b");
  EXPECT_EQ(hidden.storeLink, "");
  // With no flag entry at all, the notice is hidden and the lines are empty.
  const RemoteNotice none = ParseRemoteNotice("nothing here");
  EXPECT_FALSE(none.show);
  EXPECT_EQ(none.lines[0], "");
}

// The separator is one character, whatever its encoding takes: its bytes
// never reach the value, and the notice flag stays readable.
TEST(RemoteConfig, AnySeparatorIsSkippedAsOneCharacter) {
  struct Case {
    const char* name;
    std::string separator;
  };
  const Case cases[] = {
      {"equals", "="},
      {"colon", ":"},
      {"blank", " "},
      {"two-byte e acute", "\xC3\xA9"},
      {"three-byte arrow", "\xE2\x86\x92"},
      {"three-byte full-width colon", "\xEF\xBC\x9A"},
      {"four-byte emoji", "\xF0\x9F\x99\x82"},
      {"a stray byte", "\xFF"},
      {"a code page 1251 dash", "\x96"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Decoding first turns a stray byte such as \xFF or \x96 into one U+FFFD. After that, every
    // separator is one character, however many bytes it had.
    const std::string document = DecodeConfigDocument(
        "StatPath" + c.separator + "http://s/stat.php#AccPath" + c.separator + "\xD0\xB0/acc#NewsMerv35.3" +
        c.separator + "Y#One#Two#Three#WTGamesPatt" + c.separator + "http://w/2#");
    EXPECT_EQ(ConfigValue(document, "StatPath"), "http://s/stat.php");
    // The value starts with a two-byte letter, so skipping a fixed number of bytes instead of one
    // character would cut into it.
    EXPECT_EQ(ConfigValue(document, "AccPath"), "\xD0\xB0/acc") << "a value may start with a letter of two bytes";
    EXPECT_EQ(ParseTopTenConfig(document, 2), (TopTenConfig{true, "http://w/2"}));
    const RemoteNotice notice = ParseRemoteNotice(document);
    EXPECT_TRUE(notice.show);
    EXPECT_EQ(notice.lines[0], "One");
    EXPECT_EQ(notice.lines[2], "Three");
  }
}

TEST(RemoteConfig, DecodingKeepsUtf8AndMarksEveryStrayByte) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  // Each invalid byte becomes its own U+FFFD: 3 for the cut-off sequence's two bytes plus... no, 2
  // there. Valid UTF-8 passes through unchanged, zero byte included.
  const Case cases[] = {
      {"plain#", "plain#"},
      {"\xD0\x9F\xD1\x80\xD0\xB8#\xE4\xBF\xB1", "\xD0\x9F\xD1\x80\xD0\xB8#\xE4\xBF\xB1"},
      {"a\xFF" "b", "a" + r + "b"},
      {"\xCF\xF0\xE8", r + r + r},                 // code page 1251 letters
      {"\xC0\xAF", r + r},                          // an overlong '/'
      {"\xED\xA0\x80", r + r + r},                 // a surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},        // beyond U+10FFFF
      {"ok\xE2\x86", "ok" + r + r},                  // cut short at the end
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeConfigDocument(c.bytes), c.text);
}

TEST(RemoteConfig, TopTenSwitches) {
  struct Case {
    const char* doc;
    int kind;
    TopTenConfig expected;
  };
  const Case cases[] = {
      {"WTGamesPath=http://w/1#WTGamesPatt=http://w/2#", 1, {true, "http://w/1"}},
      {"WTGamesPath=http://w/1#WTGamesPatt=http://w/2#", 2, {true, "http://w/2"}},
      {"WTGamesPath=http://w/1#WTGamesPause#", 1, {true, "pause"}},
      {"CTGamesPause#WTGamesPath=http://w/1#", 1, {false, "http://w/1"}},
      {"nothing", 1, {true, "old"}},
      {"WTGamesPath=x#", 2, {true, "old"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseTopTenConfig(c.doc, c.kind), c.expected) << c.doc;
}

TEST(DottedIPv4, OnlyFourDecimalPartsUpTo255) {
  struct Case {
    std::string text;
    std::optional<std::string> address;
  };
  const Case cases[] = {
      {"203.0.113.7", "203.0.113.7"},
      {"203.0.113.7\r\n", "203.0.113.7"},
      {" \t0.0.0.0 \n", "0.0.0.0"},
      {"255.255.255.255", "255.255.255.255"},
      {"", std::nullopt},
      {" \r\n", std::nullopt},
      {"203.0.113.256", std::nullopt},
      {"203.0.113.7 is your address", std::nullopt},
      {"Your address: 203.0.113.7", std::nullopt},
      {"203.0.113.7\r\n<html>", std::nullopt},
      {"203.0.113", std::nullopt},
      {"203.0.113.7.1", std::nullopt},
      {"203..113.7", std::nullopt},
      {"203.0.113.", std::nullopt},
      {"203.0.113.0007", std::nullopt},
      {"203.0.113.07", std::nullopt},
      {"+203.0.113.7", std::nullopt},
      {"2001:db8::7", std::nullopt},
      {"::ffff:203.0.113.7", std::nullopt},
      {std::string("203.0.113.7\0", 12), std::nullopt},
      {"\x89PNG\r\n\x1a\n\xFF\xD8", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DottedIPv4(c.text), c.address) << c.text;
}

// Builds a WAV around dataBytes bytes of 0x10. Format 1 is the PCM case, since format 3 is
// rejected as "not PCM".
std::string Wav(int channels, int rate, int bits, int dataBytes, int format = 1) {
  return test::WavFile(channels, rate, bits, std::string(dataBytes, '\x10'), format);
}

TEST(Wav, ReadsPcmAndRefusesTheRest) {
  const std::string good = Wav(1, 22050, 16, 4410);
  const auto wav = ParseWav(good);
  ASSERT_TRUE(wav);
  EXPECT_EQ(wav->channels, 1);
  EXPECT_EQ(wav->sampleRate, 22050);
  EXPECT_EQ(wav->samples.size(), 4410u);
  // 4410 bytes of 16-bit mono at 22050 per second: 4410 / (2 * 22050) = 0.1 s.
  EXPECT_EQ(wav->DurationMs(), 100);
  // One byte short, so the data chunk claims more bytes than remain.
  EXPECT_FALSE(ParseWav(good.substr(0, good.size() - 1))) << "data runs past the end";
  EXPECT_FALSE(ParseWav(Wav(1, 22050, 16, 10, 3))) << "not PCM";
  // 12-bit samples and 7 channels are refused, as are a bare "RIFF" and 64 zero bytes.
  EXPECT_FALSE(ParseWav(Wav(1, 22050, 12, 10)));
  EXPECT_FALSE(ParseWav(Wav(7, 22050, 16, 10)));
  EXPECT_FALSE(ParseWav("RIFF"));
  EXPECT_FALSE(ParseWav(std::string(64, '\0')));
}

}  // namespace
}  // namespace mt
