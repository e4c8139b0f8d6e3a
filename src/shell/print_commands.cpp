#include "shell/print_commands.h"

#include <utility>

#include "commands/print_session.h"
#include "data/game_paths.h"
#include "data/program_state.h"
#include "platform/print_output.h"

namespace shell {
namespace {

// Collects what a command writes, for standard output once it is whole.
class TextCollector final : public platform::PrintOutput {
 public:
  void write(std::string_view text) override { text_ += text; }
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
  const platform::Outcome<int> status = row.run(session, arguments);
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
