#include "shell/print_commands.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <utility>

#include "commands/print_session.h"
#include "data/game_paths.h"
#include "data/program_state.h"
#include "platform/joined_text.h"
#include "platform/print_output.h"

namespace shell {
namespace {

// Collects what a command writes, for standard output once it is whole.
class TextCollector final : public platform::PrintOutput {
 public:
  // Appends, as a command may write its text in several pieces.
  void write(std::string_view text) override { text_ += text; }
  // Nothing is buffered elsewhere, so finishing cannot fail here.
  platform::Done finish() override { return {}; }
  std::string& text() { return text_; }

 private:
  std::string text_;
};

}  // namespace

CommandOutput run_command_row(const CommandRow& row, const CommandArguments& arguments,
                              const std::string& game_directory, const std::optional<std::string>& start_directory,
                              bool game_directory_named) {
  data::ProgramState state(data::game_paths_in(game_directory));
  TextCollector text;
  CommandOutput output;
  commands::PrintSession print{state, text, output.err, game_directory_named};
  CommandLineSession session{print, start_directory};
  platform::Outcome<int> status = platform::Refusal{};
  try {
    status = row.run(session, arguments);
  } catch (const std::bad_alloc&) {
    // A file far larger than any saved game (a sparse one, say) that a
    // command reads whole: refused like any read, not the end of the program.
    return {"", platform::joined_text({"--", row.long_option, ": ", std::strerror(ENOMEM), "\n"}), row.refused_status};
  }
  if (status) {
    output.out = std::move(text.text());
    output.status = status.value();
    return output;
  }
  // Open errors already end in a line feed; the other refusals get one.
  std::string message = status.refusal().message;
  if (!message.ends_with('\n')) message += '\n';
  return {"", std::move(message), row.refused_status};
}

}  // namespace shell
