#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "e2e/tmux_session.h"
#include "fixtures/temp_dir.h"

namespace e2e {

// The editor in a pane, started only once every byte it writes is being
// copied to a file: a shell waits for Enter first, and reports the exit
// status afterwards ("exit=N").
class CopiedEditor {
 public:
  CopiedEditor(const std::string& game_directory, const std::vector<std::string>& arguments,
               const std::vector<std::pair<std::string, std::string>>& environment,
               const std::string& term = default_term());

  TmuxSession& session() { return session_; }
  // Everything written so far.
  std::string output() const;

 private:
  fixtures::TempDir copies_;
  std::string path_ = copies_.path() + "output";
  TmuxSession session_;
};

// The parameters of every SGR sequence (ESC [ ... m) in the bytes, one
// number each.
std::vector<int> sgr_parameters(std::string_view bytes);

// Whether an SGR parameter sets a colour (30-49, 90-107).
bool sets_colour(int parameter);

}  // namespace e2e
