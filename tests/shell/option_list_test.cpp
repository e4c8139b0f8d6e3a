#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "shell/command_line.h"
#include "shell/command_table.h"

namespace {

using Options = std::set<std::string>;

std::string source_file(const std::string& name) {
  const char* source_dir = std::getenv("GRIMHOLT_SOURCE_DIR");
  EXPECT_NE(source_dir, nullptr) << "GRIMHOLT_SOURCE_DIR is not set";
  std::ifstream file(std::string(source_dir != nullptr ? source_dir : ".") + "/" + name);
  EXPECT_TRUE(file) << name;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

Options matches(const std::string& text, const std::regex& pattern) {
  Options found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator();
       ++match) {
    found.insert((*match)[1].str());
  }
  return found;
}

// The options of the list in --help: "  --name=VALUE  help", "  -h, --help".
Options help_options() {
  return matches(shell::usage_text("grimholt-editor"), std::regex(R"((?:\n  |, )(--?[A-Za-z][-a-z]*))"));
}

// Every option the manual page names, written there as \-\-name or \-x.
Options manual_options() {
  std::string text = source_file("doc/grimholt-editor.1.in");
  text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
  return matches(text, std::regex(R"((?:^|[\s"\[|])(--[a-z][-a-z]*[a-z]|-[A-Za-z])(?![-A-Za-z]))"));
}

// The options the completion offers after "-".
Options completion_options() {
  const std::string text = source_file("doc/grimholt-editor.bash");
  std::smatch list;
  EXPECT_TRUE(std::regex_search(text, list, std::regex(R"(_grimholt_editor_options="([^"]*)\")")));
  std::string words = std::regex_replace(list[1].str(), std::regex(R"(\\\n)"), "");
  words = std::regex_replace(words, std::regex("="), "");
  return matches(words, std::regex(R"((--?[A-Za-z][-a-z]*))"));
}

TEST(OptionList, EveryCommandOfTheTableIsInTheHelp) {
  const Options help = help_options();
  for (const shell::CommandRow& row : shell::command_rows()) {
    EXPECT_TRUE(help.contains("--" + std::string(row.long_option))) << row.long_option;
    if (row.companion) {
      EXPECT_TRUE(help.contains("--" + std::string(row.companion->long_name))) << row.companion->long_name;
      EXPECT_TRUE(help.contains(std::string("-") + row.companion->short_name)) << row.companion->short_name;
    }
  }
  EXPECT_TRUE(help.contains("--no-backup"));
  EXPECT_TRUE(help.contains("-V"));
}

// The help, the manual page and the completion name the same options, so
// that a command added to the table is added to all three.
TEST(OptionList, TheManualPageAndTheCompletionNameTheOptionsOfTheHelp) {
  const Options help = help_options();
  EXPECT_EQ(manual_options(), help);
  EXPECT_EQ(completion_options(), help);
}

}  // namespace
