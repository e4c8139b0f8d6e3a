#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/binary_file.h"

namespace {

namespace fs = std::filesystem;

// One file reached by its name, a link and a hard link, and a second file
// with the same bytes.
class SameFile : public testing::Test {
 protected:
  SameFile() {
    std::string pattern = (fs::temp_directory_path() / "grimholt-same-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    std::ofstream(dir_ / "GHSAVE1.SAV") << "party";
    std::ofstream(dir_ / "GHSAVE2.SAV") << "party";
    fs::create_symlink(dir_ / "GHSAVE1.SAV", dir_ / "LINK.SAV");
    fs::create_hard_link(dir_ / "GHSAVE1.SAV", dir_ / "HARD.SAV");
  }
  ~SameFile() override { fs::remove_all(dir_); }

  platform::BinaryFile open(const char* name) {
    return std::move(platform::BinaryFile::open((dir_ / name).string(), platform::FileMode::read_only)).value();
  }

  fs::path dir_;
};

TEST_F(SameFile, OneFileUnderAnyNameIsTheSame) {
  platform::BinaryFile first = open("GHSAVE1.SAV");
  for (const char* name : {"GHSAVE1.SAV", "LINK.SAV", "HARD.SAV"}) {
    EXPECT_TRUE(first.same_file_as(open(name))) << name;
  }
  EXPECT_FALSE(first.same_file_as(open("GHSAVE2.SAV")));
}

}  // namespace
