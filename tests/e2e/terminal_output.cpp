/*
 * Captures the raw bytes a program writes to its terminal and picks the colour parameters out of
 * them. CopiedRun holds the program back behind a shell until the copying is on, then lets it go;
 * output() can be read at any time after that. GeneratedLocale builds a locale and hands out the
 * variables that select it, in the form CopiedRun takes.
 */
#include "e2e/terminal_output.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace e2e {
namespace {

TmuxOptions waiting_run(const std::string& program, const std::string& working_directory,
                        const std::vector<std::string>& arguments, const Environment& environment,
                        const std::string& term) {
  TmuxOptions options;
  options.term = term;
  options.working_directory = working_directory;
  // Only what the test names: a NO_COLOR of the test's own would change the looks.
  options.command = {"env", "-u", "NO_COLOR"};
  for (const auto& [name, value] : environment) options.command.push_back(name + "=" + value);
  // After sh -c and its script, the program lands in $0 and its arguments in "$@", so the shell
  // does not split or expand them. The sleep replaces the shell once the status is printed, which
  // keeps the pane's process alive for a minute.
  options.command.insert(options.command.end(),
                         {"sh", "-c", "read go; \"$0\" \"$@\"; echo \"exit=$?\"; exec sleep 60", program});
  options.command.insert(options.command.end(), arguments.begin(), arguments.end());
  return options;
}

}  // namespace

CopiedRun::CopiedRun(const std::string& program, const std::string& working_directory,
                     const std::vector<std::string>& arguments, const Environment& environment,
                     const std::string& term)
    : session_(waiting_run(program, working_directory, arguments, environment, term)) {
  // The copy has to be on before Enter releases the shell's read, or the program's first bytes
  // would be missing from the file. path_ is declared before session_, so it is already set here,
  // and the tmux server is killed before the directory goes.
  session_.copy_output_to(path_);
  session_.send_keys({"Enter"});
}

std::string CopiedRun::output() const {
  std::ifstream file(path_, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

GeneratedLocale::GeneratedLocale(const std::string& source, const std::string& charmap)
    : name_(source + "." + charmap) {
  // The slash between directory and name is not added here: directory_.path() has to end in one,
  // as LOCPATH's lookup expects the locale directly inside that directory.
  const std::string command =
      "localedef -i '" + source + "' -f '" + charmap + "' '" + directory_.path() + name_ + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) {
    throw std::runtime_error("localedef could not make " + name_ + " (the locales package holds its sources)");
  }
}

Environment GeneratedLocale::environment() const {
  return {{"LOCPATH", directory_.path()}, {"LC_ALL", name_}};
}

std::vector<int> sgr_parameters(std::string_view bytes) {
  std::vector<int> parameters;
  for (std::size_t at = bytes.find("\x1b["); at != std::string_view::npos; at = bytes.find("\x1b[", at + 1)) {
    std::size_t end = at + 2;
    while (end < bytes.size() && (bytes[end] == ';' || (bytes[end] >= '0' && bytes[end] <= '9'))) ++end;
    // Other sequences are passed over: ESC[?25l stops at the question mark, ESC[2J at the J.
    if (end >= bytes.size() || bytes[end] != 'm') continue;
    int number = 0;
    // The loop runs up to and including the m, which closes the last number. ESC[1;31m gives 1 and
    // 31; an empty parameter counts as 0, so ESC[m gives a single 0.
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

// 39 and 49, which go back to the default colours, count as well.
bool sets_colour(int parameter) { return (parameter >= 30 && parameter <= 49) || (parameter >= 90 && parameter <= 107); }

}  // namespace e2e
