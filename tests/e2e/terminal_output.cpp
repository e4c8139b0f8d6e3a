#include "e2e/terminal_output.h"

#include <fstream>
#include <iterator>

namespace e2e {
namespace {

TmuxOptions waiting_editor(const std::string& game_directory, const std::vector<std::string>& arguments,
                           const std::vector<std::pair<std::string, std::string>>& environment,
                           const std::string& term) {
  TmuxOptions options;
  options.term = term;
  options.working_directory = game_directory;
  // Only what the test names: a NO_COLOR of the test's own would change the looks.
  options.command = {"env", "-u", "NO_COLOR"};
  for (const auto& [name, value] : environment) options.command.push_back(name + "=" + value);
  options.command.insert(options.command.end(), {"sh", "-c", "read go; \"$0\" \"$@\"; echo \"exit=$?\"; exec sleep 60",
                                                 GRIMHOLT_EDITOR_BINARY});
  options.command.insert(options.command.end(), arguments.begin(), arguments.end());
  return options;
}

}  // namespace

CopiedEditor::CopiedEditor(const std::string& game_directory, const std::vector<std::string>& arguments,
                           const std::vector<std::pair<std::string, std::string>>& environment,
                           const std::string& term)
    : session_(waiting_editor(game_directory, arguments, environment, term)) {
  session_.copy_output_to(path_);
  session_.send_keys({"Enter"});
}

std::string CopiedEditor::output() const {
  std::ifstream file(path_, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<int> sgr_parameters(std::string_view bytes) {
  std::vector<int> parameters;
  for (std::size_t at = bytes.find("\x1b["); at != std::string_view::npos; at = bytes.find("\x1b[", at + 1)) {
    std::size_t end = at + 2;
    while (end < bytes.size() && (bytes[end] == ';' || (bytes[end] >= '0' && bytes[end] <= '9'))) ++end;
    if (end >= bytes.size() || bytes[end] != 'm') continue;
    int number = 0;
    for (std::size_t i = at + 2; i <= end; ++i) {
      if (bytes[i] == ';' || bytes[i] == 'm') {
        parameters.push_back(number);
        number = 0;
      } else {
        number = number * 10 + (bytes[i] - '0');
      }
    }
  }
  return parameters;
}

bool sets_colour(int parameter) { return (parameter >= 30 && parameter <= 49) || (parameter >= 90 && parameter <= 107); }

}  // namespace e2e
