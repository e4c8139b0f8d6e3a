#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/save_layout.h"
#include "e2e/editor_steps.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"
#include "support/case_names.h"
#include "support/directory_snapshot.h"
#include "support/saved_games.h"

namespace e2e {
namespace {

// A FIFO whose reader is there when the editor opens it and goes away while
// the editor waits to write: its pipe is full from the start.
class FullPipe {
 public:
  explicit FullPipe(const std::string& path) : path_(path) {
    if (mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
    // Not inherited by tmux, which would keep the pipe read.
    reader_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int filler = open(path.c_str(), O_WRONLY | O_NONBLOCK);
    const std::string block(4096, 'x');
    while (write(filler, block.data(), block.size()) > 0) {
    }
    close(filler);
  }
  ~FullPipe() { close_reader(); }
  FullPipe(const FullPipe&) = delete;
  FullPipe& operator=(const FullPipe&) = delete;

  // Whether process `pid` holds the FIFO open.
  bool opened_by(int pid) const {
    namespace fs = std::filesystem;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ignored)) {
      if (fs::read_symlink(entry.path(), ignored) == path_) return true;
    }
    return false;
  }
  void close_reader() {
    if (reader_ >= 0) close(reader_);
    reader_ = -1;
  }

 private:
  std::string path_;
  int reader_ = -1;
};

// Where the editor runs: a shell that reports its exit status and keeps the
// pane's terminal, so that its state after the editor can be read.
TmuxOptions editor_in(const fixtures::TempDir& dir, std::vector<std::string> wrapper = {}) {
  TmuxOptions options;
  options.working_directory = dir.path();
  options.command = {"sh", "-c", "\"$@\"; echo \"exit=$?\"; exec sleep 60", "sh"};
  options.command.insert(options.command.end(), wrapper.begin(), wrapper.end());
  options.command.push_back(GRIMHOLT_EDITOR_BINARY);
  return options;
}

void make_game_directory(const fixtures::TempDir& dir) {
  dir.make_directory("SAVES");
  dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(test_support::saved_game("The Lone Pilgrim", 2)));
  fixtures::CatalogueFixture catalogue;
  catalogue.items = {{"Ashwood Staff"}};
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
}

// The message is up, the program still answers keys, quits with status 0
// from the main menu, which `to_main_menu` leads back to, and leaves the
// terminal as it found it.
void expect_message_then_a_clean_quit(TmuxSession& session, const std::string& message,
                                      std::initializer_list<std::string_view> to_main_menu) {
  ASSERT_TRUE(session.wait_for_text(message)) << session.dump();
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_until([&] { return session.dump().find(message) == std::string::npos; }))
      << session.dump();
  session.send_keys(to_main_menu);
  ASSERT_TRUE(session.wait_for_text("Edit Characters or Party")) << session.dump();
  ASSERT_TRUE(press(session, {"q"}, "exit=0"));
  EXPECT_FALSE(session.alternate_screen());
  EXPECT_TRUE(session.cursor_visible());
}

TEST(WriteSignals, APipeWhoseReaderWentAwayIsAMessage) {
  fixtures::TempDir dir;
  make_game_directory(dir);
  FullPipe pipe(dir.path() + "PIPE");
  test_support::DirectorySnapshot before = test_support::snapshot_of(dir.path());
  TmuxSession session(editor_in(dir));
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV The Lone Pilgrim"));
  ASSERT_TRUE(open_character_editor(session));
  ASSERT_TRUE(open_print_to_file(session, "p"));
  session.send_text("PIPE");
  session.send_keys({"Enter"});
  const std::optional<int> editor = session.child_pid();
  ASSERT_TRUE(editor.has_value());
  ASSERT_TRUE(session.wait_until([&] { return pipe.opened_by(*editor); })) << session.dump();
  pipe.close_reader();
  expect_message_then_a_clean_quit(session, "Could not write PIPE: Broken pipe", {"m", "Escape"});
  EXPECT_EQ(test_support::snapshot_of(dir.path()), before);
}

TEST(WriteSignals, ABackupPastTheFileSizeLimitIsAMessage) {
  fixtures::TempDir dir;
  make_game_directory(dir);
  const test_support::DirectorySnapshot before = test_support::snapshot_of(dir.path());
  // A saved game of two characters is some 1,500 bytes long.
  TmuxSession session(editor_in(dir, {"prlimit", "--fsize=1024", "--"}));
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV The Lone Pilgrim"));
  ASSERT_TRUE(open_character_editor(session));
  ASSERT_TRUE(type_character_name(session, "Jo"));
  ASSERT_TRUE(press(session, {"F10"}, "Do you want to exit this form [y/n] ?"));
  session.send_keys({"y"});
  expect_message_then_a_clean_quit(session, "Could not back up GHSAVE01.SAV to GHSAVE01.BAK: File too large",
                                   {"Escape", "y", "m", "Escape"});
  // No half-made backup and no change to the game.
  EXPECT_EQ(test_support::snapshot_of(dir.path()), before);
}

// A signal that ends the editor, sent (by strace) as the save writes the
// game's record: the save goes on to its end, whole, and only then does the
// editor end, with 128 + the signal, the terminal given back.
class SignalDuringASave : public testing::TestWithParam<int> {};

TEST_P(SignalDuringASave, LetsTheSaveFinishThenEnds) {
  fixtures::TempDir dir;
  make_game_directory(dir);
  const std::string game = dir.path() + "SAVES/GHSAVE01.SAV";
  const fixtures::Bytes before = fixtures::read_file(game);
  // The journal's write is the first pwrite, the record's the second.
  TmuxSession session(editor_in(dir, {"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=pwrite64", "-e",
                                      std::string("inject=pwrite64:signal=") + sigabbrev_np(GetParam()) + ":when=2"}));
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV The Lone Pilgrim"));
  ASSERT_TRUE(open_character_editor(session));
  ASSERT_TRUE(type_character_name(session, "Jo"));
  ASSERT_TRUE(press(session, {"F10"}, "Do you want to exit this form [y/n] ?"));
  session.send_keys({"y"});
  ASSERT_TRUE(session.wait_for_text("exit=" + std::to_string(128 + GetParam()))) << session.dump();
  EXPECT_FALSE(session.alternate_screen());
  const fixtures::Bytes after = fixtures::read_file(game);
  const std::size_t name = data::save_layout::record_offset(0) + data::record_layout::char_name;
  EXPECT_EQ(std::string(after.begin() + static_cast<std::ptrdiff_t>(name),
                        after.begin() + static_cast<std::ptrdiff_t>(name) + 3),
            std::string("Jo\0", 3));
  EXPECT_EQ(fixtures::read_file(dir.path() + "SAVES/GHSAVE01.BAK"), before);
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "SAVES/.GHSAVE01.SAV.journal"));
}

INSTANTIATE_TEST_SUITE_P(E2e, SignalDuringASave, testing::Values(SIGINT, SIGTERM, SIGHUP), [](const auto& param_info) {
  return test_support::identifier(sigabbrev_np(param_info.param));
});

}  // namespace
}  // namespace e2e
