#include "kit/files_changed.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/colour_roles.h"
#include "support/keys.h"
#include "support/kit_fixture.h"

namespace {

namespace keys = term::keys;
using test_support::letter;

class FilesChanged : public test_support::KitTest {};

// The word of the watch goes to the handler, never to whoever waits for a
// key; a notice it gives stays until the next key, and the line then says
// what it said before.
TEST_F(FilesChanged, GoesToTheHandlerAndItsNoticeLastsUntilTheNextKey) {
  kit.message_line().place({24, 0, 1, 80});
  kit.message_line().show("Help for the field.", kit::colour::message_line);
  int calls = 0;
  const kit::FilesChangedHandler following(kit, [&] {
    ++calls;
    kit.message_line().show_notice("Changed.", kit::colour::error_line);
    return true;
  });
  terminal.type({keys::files_changed, keys::files_changed});
  terminal.probe([](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(24, 0, 9), "Changed. "); });
  terminal.type(letter('a'));
  EXPECT_EQ(kit.read_key(), letter('a'));
  EXPECT_EQ(calls, 2);
  kit.present();
  EXPECT_EQ(terminal.text(24, 0, 19), "Help for the field.");
}

// The handler is the screen's for as long as the screen is open.
TEST_F(FilesChanged, TheHandlerBeforeComesBack) {
  std::string called;
  const kit::FilesChangedHandler outer(kit, [&] { return called += "outer", false; });
  {
    const kit::FilesChangedHandler inner(kit, [&] { return called += "inner", false; });
    terminal.type({keys::files_changed, letter('a')});
    kit.read_key();
  }
  terminal.type({keys::files_changed, letter('b')});
  kit.read_key();
  EXPECT_EQ(called, "innerouter");
}

TEST_F(FilesChanged, WithoutAHandlerIsDropped) {
  terminal.type({keys::files_changed, letter('a')});
  EXPECT_EQ(kit.read_key(), letter('a'));
}

}  // namespace
