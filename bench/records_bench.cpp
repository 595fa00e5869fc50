// The records at a game end, each beside a baseline in the same run:
// - the history with 100 full history files (840 entries each) before the
//   current one, which is half full; the baseline finds the current file by
//   verifying files 1, 2, … until one is not full;
// - the player list: a member loaded and stored again; the baseline takes
//   him out and puts him back in two rewrites, as a separate remove and
//   store do;
// - the whole game end: the player list and the history together;
// - and the history beside 9,998 earlier files, ours only (a baseline would
//   need a gigabyte of full files).

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "records/history.h"
#include "records/player_list.h"
#include "util/durable_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFullFiles = 100;
constexpr int kCurrent = kFullFiles + 1;
constexpr int kCurrentEntries = 420;
constexpr std::size_t kLargestFile = 1 << 20;
const mt::HistoryStamp kStamp{21, 30, "04.07.2025"};
const mt::HistoryEntry kGame{"Mr.X", 12, 35, 1.75, mt::HistoryKind::Local};

std::string SealedFile(int entries) {
  std::string lines;
  for (int n = 0; n < entries; ++n) lines += mt::ComposeHistoryLine(kGame, kStamp) + "\r\n";
  return mt::SealHistoryFile(lines);
}

void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A history folder in a temporary folder, removed when the program ends.
class HistoryFolder {
 public:
  HistoryFolder() : current_(SealedFile(kCurrentEntries)) {
    std::string pattern = (fs::temp_directory_path() / "history_bench.XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    place_ = mt::HistoryPlaceIn(root_.string() + "/", "Mervolina3.clb");
    fs::create_directory(place_.folder);
    const std::string full = SealedFile(mt::kHistoryFileEntries);
    for (int n = 1; n <= kFullFiles; ++n) Write(mt::HistoryFilePath(place_, n), full);
    RestoreCurrent();
  }
  ~HistoryFolder() { fs::remove_all(root_); }

  const mt::HistoryPlace& place() const { return place_; }
  // Back to the state before the game end.
  void RestoreCurrent() const { Write(mt::HistoryFilePath(place_, kCurrent), current_); }

 private:
  fs::path root_;
  mt::HistoryPlace place_;
  std::string current_;
};

const HistoryFolder& Folder() {
  static const HistoryFolder folder;
  return folder;
}

// The file to continue, found by verifying every file from the first; the
// last one verified is the one to continue.
int FirstNotFull(const mt::HistoryPlace& place) {
  int number = 1;
  while (number < mt::kLastHistoryNumber) {
    const mt::HistoryFileCheck check = mt::CheckHistoryFile(place, number);
    if (!check.valid || check.entries < mt::kHistoryFileEntries) break;
    ++number;
  }
  return number;
}

bool AddVerifyingEveryFile(const mt::HistoryPlace& place, const mt::HistoryEntry& entry) {
  const std::string path = mt::HistoryFilePath(place, FirstNotFull(place));
  const std::string bytes = mt::ReadWholeFile(path, kLargestFile).value_or("");
  const mt::HistoryContents contents = mt::ParseHistoryFile(bytes);
  std::string lines = contents.valid() ? bytes.substr(0, contents.entries.size() * 116) : "";
  lines += mt::ComposeHistoryLine(entry, kStamp) + "\r\n";
  return mt::ReplaceFile(path, mt::SealHistoryFile(lines));
}

void AddHistoryOnly(benchmark::State& state) {
  const HistoryFolder& folder = Folder();
  for (auto _ : state) {
    if (!mt::AddHistory(folder.place(), std::span(&kGame, 1), kStamp)) state.SkipWithError("not written");
    state.PauseTiming();
    folder.RestoreCurrent();
    state.ResumeTiming();
  }
}

void AddHistoryOnlyBaseline(benchmark::State& state) {
  const HistoryFolder& folder = Folder();
  for (auto _ : state) {
    if (!AddVerifyingEveryFile(folder.place(), kGame)) state.SkipWithError("not written");
    state.PauseTiming();
    folder.RestoreCurrent();
    state.ResumeTiming();
  }
}

// A player list of five members beside the history folder; member 3 plays.
std::string PlayerListPath() {
  static const std::string path = [] {
    mt::PlayerList list;
    for (int slot = 1; slot <= mt::kMemberLines; ++slot)
      list.members[slot - 1] = mt::ComposeMemberLine("Member " + std::to_string(slot) + std::string(12, ' '),
                                                     3.0 - slot, 100 * slot, 10 * slot, mt::PasswordCode("abcde"));
    for (int place = 1; place <= mt::kTopTenLines; ++place)
      list.topTen[place - 1] = "Player " + std::to_string(place) + std::string(place < 10 ? 12 : 11, ' ') +
                               std::string(6 - std::to_string(200 - 10 * place).size(), ' ') +
                               std::to_string(200 - 10 * place);
    list.signature = std::string("\xA7}") + std::string(26, '#');
    list.check = std::string(28, '0');
    mt::SealPlayerList(list);
    const std::string file = Folder().place().folder + "/../Mervolina3.clb";
    Write(file, mt::ComposePlayerList(list));
    return file;
  }();
  return path;
}

std::string LineOfPlayer(const mt::LoadedPlayer& player) {
  return mt::ComposeMemberLine(player.name, 1.25, player.dealNumber + 3, player.scoreBase + 2, player.passwordCode);
}

// Member 3 ends a game: loaded at its start, stored at its end.
bool StoreMemberThree(bool removeFirst) {
  const std::string path = PlayerListPath();
  const std::optional<mt::LoadedPlayer> player = mt::LoadPlayer(path, 3, {});
  if (!player) return false;
  const std::string line = LineOfPlayer(*player);
  if (removeFirst)
    return mt::RemovePlayerFromFile(path, 3, false) && mt::StorePlayerInFile(path, 6, line, false, false).ok;
  return mt::StorePlayerInFile(path, 3, line, false, false).ok;
}

void PlayerRoundTrip(benchmark::State& state) {
  for (auto _ : state)
    if (!StoreMemberThree(false)) state.SkipWithError("not stored");
}

void PlayerRoundTripBaseline(benchmark::State& state) {
  for (auto _ : state)
    if (!StoreMemberThree(true)) state.SkipWithError("not stored");
}

// The player list and the history of one game end.
void GameEnd(benchmark::State& state) {
  const HistoryFolder& folder = Folder();
  for (auto _ : state) {
    if (!StoreMemberThree(false) || !mt::AddHistory(folder.place(), std::span(&kGame, 1), kStamp))
      state.SkipWithError("not written");
    state.PauseTiming();
    folder.RestoreCurrent();
    state.ResumeTiming();
  }
}

void GameEndBaseline(benchmark::State& state) {
  const HistoryFolder& folder = Folder();
  for (auto _ : state) {
    if (!StoreMemberThree(true) || !AddVerifyingEveryFile(folder.place(), kGame)) state.SkipWithError("not written");
    state.PauseTiming();
    folder.RestoreCurrent();
    state.ResumeTiming();
  }
}

// The 9,999th file, half full, after 9,998 others; only the names of those
// count for finding the current one, so they are left empty here.
void AddHistoryToFile9999(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "history_bench.XXXXXX").string();
  const fs::path root = ::mkdtemp(pattern.data());
  const mt::HistoryPlace place = mt::HistoryPlaceIn(root.string() + "/", "Mervolina3.clb");
  fs::create_directory(place.folder);
  for (int n = 1; n < mt::kLastHistoryNumber; ++n) Write(mt::HistoryFilePath(place, n), "");
  const std::string current = SealedFile(kCurrentEntries);
  const std::string last = mt::HistoryFilePath(place, mt::kLastHistoryNumber);
  Write(last, current);
  for (auto _ : state) {
    if (!mt::AddHistory(place, std::span(&kGame, 1), kStamp)) state.SkipWithError("not written");
    state.PauseTiming();
    Write(last, current);
    state.ResumeTiming();
  }
  fs::remove_all(root);
}

void ReadCurrent(benchmark::State& state) {
  const HistoryFolder& folder = Folder();
  for (auto _ : state) benchmark::DoNotOptimize(mt::CheckHistoryFile(folder.place(), kCurrent));
}

void ReadCurrentBaseline(benchmark::State& state) {
  const HistoryFolder& folder = Folder();
  for (auto _ : state) benchmark::DoNotOptimize(FirstNotFull(folder.place()));
}

const bool registered = [] {
  benchmark::RegisterBenchmark("GameEnd/100_full_files", GameEnd)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("GameEnd/100_full_files/baseline", GameEndBaseline)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("AddHistory/100_full_files", AddHistoryOnly)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("AddHistory/100_full_files/baseline", AddHistoryOnlyBaseline)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("AddHistory/file_9999", AddHistoryToFile9999)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("PlayerRoundTrip", PlayerRoundTrip)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("PlayerRoundTrip/baseline", PlayerRoundTripBaseline)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("ReadCurrent/100_full_files", ReadCurrent)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("ReadCurrent/100_full_files/baseline", ReadCurrentBaseline)
      ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
