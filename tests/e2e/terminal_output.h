#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "e2e/tmux_session.h"
#include "fixtures/temp_dir.h"

namespace e2e {

using Environment = std::vector<std::pair<std::string, std::string>>;

// A program in a pane, started only once every byte it writes is being
// copied to a file: a shell waits for Enter first, and reports the exit
// status afterwards ("exit=N"). The environment is the pane's with NO_COLOR
// removed and the test's own added.
class CopiedRun {
 public:
  CopiedRun(const std::string& program, const std::string& working_directory,
            const std::vector<std::string>& arguments, const Environment& environment,
            const std::string& term = default_term());

  TmuxSession& session() { return session_; }
  // Everything written so far.
  std::string output() const;

 private:
  fixtures::TempDir copies_;
  std::string path_ = copies_.path() + "output";
  TmuxSession session_;
};

// A locale made for the test with localedef, as locale-gen would make it,
// in a directory of its own: LOCPATH and LC_ALL select it.
class GeneratedLocale {
 public:
  // Throws std::runtime_error when localedef fails.
  GeneratedLocale(const std::string& source, const std::string& charmap);

  Environment environment() const;

 private:
  fixtures::TempDir directory_;
  std::string name_;
};

// The parameters of every SGR sequence (ESC [ ... m) in the bytes, one
// number each.
std::vector<int> sgr_parameters(std::string_view bytes);

// Whether an SGR parameter sets a colour (30-49, 90-107).
bool sets_colour(int parameter);

}  // namespace e2e
