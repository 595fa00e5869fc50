#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tools/cli/command_line.h"

namespace mt {
namespace {

TEST(WholeNumber, DigitsOnlyUpToTheLimit) {
  struct Case {
    const char* text;
    unsigned long long max;
    std::optional<unsigned long long> value;
  };
  const Case cases[] = {
      {"0", 5, 0},
      {"5", 5, 5},
      {"6", 5, std::nullopt},
      {"100000000", 100000000, 100000000},
      {"100000001", 100000000, std::nullopt},
      {"18446744073709551615", 18446744073709551615ull, 18446744073709551615ull},
      {"18446744073709551616", 18446744073709551615ull, std::nullopt},
      {"-4", 10, std::nullopt},
      {"+4", 10, std::nullopt},
      {" 4", 10, std::nullopt},
      {"4x", 10, std::nullopt},
      {"", 10, std::nullopt},
      {"7", 3, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(WholeNumber(c.text, c.max), c.value) << '"' << c.text << '"';
}

// Reads "--n" (a number 1-9), "--name" (a text) and "--on"; returns the
// error, or "" with what was read.
std::string Read(std::initializer_list<const char*> arguments, int& n, std::string& name, bool& on) {
  std::vector<char*> argv{const_cast<char*>("tool")};
  for (const char* a : arguments) argv.push_back(const_cast<char*>(a));
  CommandLine args(static_cast<int>(argv.size()), argv.data());
  while (const auto flag = args.NextFlag()) {
    if (*flag == "--n") {
      if (const auto value = args.Number(1, 9)) n = static_cast<int>(*value);
    } else if (*flag == "--name") {
      if (const auto value = args.Text()) name = *value;
    } else if (*flag == "--on") {
      on = true;
    } else if (*flag == "--kind") {
      constexpr std::string_view kKinds[] = {"plain", "fancy"};
      if (const auto index = args.OneOf(kKinds)) n = static_cast<int>(*index);
    } else if (*flag == "--late") {
      args.Refuse("--late is refused after reading");
    } else {
      args.Unknown();
    }
  }
  return args.Error();
}

TEST(CommandLine, ReadsFlagsAndNamesTheArgumentItRefuses) {
  struct Case {
    std::initializer_list<const char*> arguments;
    std::string error;
  };
  const Case cases[] = {
      {{"--n", "3", "--name", "x", "--on"}, ""},
      {{}, ""},
      {{"--n", "0"}, "--n needs a whole number from 1 to 9, not \"0\""},
      {{"--n", "-4"}, "--n needs a whole number from 1 to 9, not \"-4\""},
      {{"--n"}, "--n needs a value"},
      {{"--name"}, "--name needs a value"},
      {{"--on", "--size", "3"}, "unknown argument \"--size\""},
      {{"--n", "12", "--bad"}, "--n needs a whole number from 1 to 9, not \"12\""},  // the first fault
      {{"--kind", "fancy"}, ""},
      {{"--kind", "odd"}, "--kind needs one of plain, fancy, not \"odd\""},
      {{"--kind"}, "--kind needs a value"},
      {{"--late", "--bad"}, "--late is refused after reading"},
  };
  for (const Case& c : cases) {
    int n = 0;
    std::string name;
    bool on = false;
    EXPECT_EQ(Read(c.arguments, n, name, on), c.error);
    if (c.error.empty() && c.arguments.size() == 5) {
      EXPECT_EQ(n, 3);
      EXPECT_EQ(name, "x");
      EXPECT_TRUE(on);
    }
  }
}

}  // namespace
}  // namespace mt
