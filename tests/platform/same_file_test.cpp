#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixtures/temp_dir.h"
#include "platform/binary_file.h"

namespace {

namespace fs = std::filesystem;

// One file reached by its name, a link and a hard link, and a second file
// with the same bytes.
class SameFile : public testing::Test {
 protected:
  SameFile() {
    const fixtures::Bytes party{'p', 'a', 'r', 't', 'y'};
    const std::string first = dir_.write("GHSAVE1.SAV", party);
    dir_.write("GHSAVE2.SAV", party);
    fs::create_symlink(first, dir_.path() + "LINK.SAV");
    fs::create_hard_link(first, dir_.path() + "HARD.SAV");
  }

  platform::BinaryFile open(const char* name) {
    return std::move(platform::BinaryFile::open(dir_.path() + name, platform::FileMode::read_only)).value();
  }

  fixtures::TempDir dir_;
};

TEST_F(SameFile, OneFileUnderAnyNameIsTheSame) {
  platform::BinaryFile first = open("GHSAVE1.SAV");
  for (const char* name : {"GHSAVE1.SAV", "LINK.SAV", "HARD.SAV"}) {
    EXPECT_TRUE(first.same_file_as(open(name))) << name;
  }
  EXPECT_FALSE(first.same_file_as(open("GHSAVE2.SAV")));
}

}  // namespace
