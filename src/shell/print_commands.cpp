#include "shell/print_commands.h"

#include <utility>

#include "commands/list_characters.h"
#include "commands/print_report.h"
#include "commands/print_sheet.h"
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

// Runs `print` on a fresh state in `game_directory`: its text for standard
// output when it is done, else its refusal for standard error (open errors
// already end in a line feed; the other refusals get one); the catalogue's
// warnings go to standard error either way.
template <class Print>
CommandOutput run_print(const std::string& game_directory, const Print& print) {
  data::ProgramState state(data::game_paths_in(game_directory));
  TextCollector text;
  CommandOutput output;
  commands::PrintSession session{state, text, output.err};
  const platform::Done printed = print(session);
  if (printed) {
    output.out = std::move(text.text());
    return output;
  }
  std::string message = printed.refusal().message;
  if (!message.ends_with('\n')) message += '\n';
  return {"", std::move(message), kExitRefused};
}

}  // namespace

CommandOutput sheet_command(const std::string& game_directory, std::string_view save, int slot) {
  return run_print(game_directory,
                   [&](commands::PrintSession& session) { return commands::print_sheet(session, save, slot); });
}

CommandOutput named_sheet_command(const std::string& game_directory, std::string_view save, std::string_view name) {
  return run_print(game_directory,
                   [&](commands::PrintSession& session) { return commands::print_named_sheet(session, save, name); });
}

CommandOutput list_command(const std::string& game_directory, std::string_view save) {
  return run_print(game_directory,
                   [&](commands::PrintSession& session) { return commands::list_characters(session, save); });
}

CommandOutput report_command(const std::string& game_directory, std::string_view save) {
  return run_print(game_directory,
                   [&](commands::PrintSession& session) { return commands::print_report(session, save); });
}

}  // namespace shell
