#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "util/durable_file.h"

namespace mt {
namespace {

namespace fs = std::filesystem;

class DurableFileTest : public ::testing::Test {
 protected:
  DurableFileTest() {
    std::string pattern = (fs::temp_directory_path() / "durable.XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
  }
  ~DurableFileTest() override { fs::remove_all(folder); }
  int FilesIn(const fs::path& dir) const {
    return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  }
  fs::path folder;
};

TEST_F(DurableFileTest, ReplacesWholeAndKeepsThePermissions) {
  const std::string path = (folder / "list.clb").string();
  ASSERT_TRUE(ReplaceFile(path, "first\r\n"));
  EXPECT_EQ(ReadWholeFile(path, 100), "first\r\n");
  ::chmod(path.c_str(), 0600);
  ASSERT_TRUE(ReplaceFile(path, std::string(5000, 'x')));
  EXPECT_EQ(ReadWholeFile(path, 10000), std::string(5000, 'x'));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(FilesIn(folder), 1) << "no temporary file is left";
}

TEST_F(DurableFileTest, AFailedRewriteIsReportedAndLeavesTheOldFile) {
  struct Case {
    const char* name;
    fs::path path;
  };
  // A folder where the file should be: the new bytes are written, but they
  // cannot take its place.
  fs::create_directory(folder / "taken");
  fs::create_directory(folder / "taken" / "inside");
  const Case cases[] = {
      {"a missing folder", folder / "missing" / "x.ini"},
      {"a folder in the file's place", folder / "taken"},
      {"a file where a folder should be", folder / "taken" / "inside" / "x.ini" / "y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(ReplaceFile(c.path.string(), "new", &error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_TRUE(fs::is_directory(folder / "taken" / "inside"));
  EXPECT_EQ(FilesIn(folder), 1) << "no temporary file is left";
  EXPECT_EQ(FilesIn(folder / "taken"), 1);
}

TEST_F(DurableFileTest, ReadingRefusesWhatIsNotAFileOrTooLarge) {
  const std::string path = (folder / "h.hst").string();
  ASSERT_TRUE(ReplaceFile(path, std::string(100, 'a')));
  EXPECT_EQ(ReadWholeFile(path, 100)->size(), 100u);
  EXPECT_FALSE(ReadWholeFile(path, 99).has_value());
  EXPECT_FALSE(ReadWholeFile(folder.string(), 1000).has_value());
  EXPECT_FALSE(ReadWholeFile((folder / "none").string(), 1000).has_value());
  ASSERT_TRUE(ReplaceFile(path, ""));
  EXPECT_EQ(ReadWholeFile(path, 10), "");
}

}  // namespace
}  // namespace mt
