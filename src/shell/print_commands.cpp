/*
 * Runs the commands that work without the screen and turns each result into output text, error
 * text and an exit status. The functions differ only in the command they pass to one shared
 * runner, which builds a state for the directory, gives the command a session that writes into
 * memory, and translates success or refusal. The comparison adds a third outcome, since finding
 * differences is neither a failure nor the same as finding none.
 */
#include "shell/print_commands.h"

#include <utility>

#include "commands/backup_commands.h"
#include "commands/diff_saves.h"
#include "commands/export_save.h"
#include "commands/import_save.h"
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
  // Appends, as a command may write its text in several pieces.
  void write(std::string_view text) override { text_ += text; }
  // Nothing is buffered elsewhere, so finishing cannot fail here.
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
CommandOutput run_print(const std::string& game_directory, const Print& print, int refused_status = kExitRefused) {
  // Built anew for every call, so no loaded game or catalogue carries over from one command to the
  // next.
  data::ProgramState state(data::game_paths_in(game_directory));
  TextCollector text;
  CommandOutput output;
  commands::PrintSession session{state, text, output.err};
  const platform::Done printed = print(session);
  if (printed) {
    // Text leaves the collector only on success: a command refused halfway through puts no partial
    // text on standard output.
    output.out = std::move(text.text());
    return output;
  }
  std::string message = printed.refusal().message;
  // A message "x" becomes "x\n", while "x\n" stays as it is, so no blank line follows it.
  if (!message.ends_with('\n')) message += '\n';
  return {"", std::move(message), refused_status};
}

}  // namespace

CommandOutput sheet_command(const std::string& game_directory, std::string_view save, int slot) {
  // The lambda may capture the parameters by reference because run_print calls it before
  // returning; the same holds for the functions below.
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

CommandOutput export_command(const std::string& game_directory, std::string_view save, std::string_view json_file) {
  return run_print(game_directory,
                   [&](commands::PrintSession& session) { return commands::export_save(session, save, json_file); });
}

CommandOutput import_command(const std::string& game_directory, std::string_view save, std::string_view json_text,
                             std::string_view source) {
  return run_print(game_directory, [&](commands::PrintSession& session) {
    return commands::import_save(session, save, json_text, source);
  });
}

CommandOutput diff_command(const std::string& game_directory, std::string_view before, std::string_view after) {
  // Kept outside the lambda because platform::Done tells only success from refusal and has no room
  // for the answer.
  bool different = false;
  CommandOutput output = run_print(
      game_directory,
      [&](commands::PrintSession& session) -> platform::Done {
        // An empty `after` selects the comparison with the backup, so `after` is never passed on
        // as an empty file name.
        const auto compared = after.empty() ? commands::diff_with_backup(session, before)
                                            : commands::diff_saves(session, before, after);
        if (!compared) return compared.refusal();
        different = compared.value();
        return {};
      },
      kExitTrouble);
  // Equal saves keep 0 and differing ones get 1. A refusal already carries 2 and is left alone;
  // with the runner's default status of 1 it would look like a difference.
  if (output.status == 0 && different) output.status = kExitDifferent;
  return output;
}

CommandOutput backups_command(const std::string& game_directory, std::string_view save) {
  return run_print(game_directory,
                   [&](commands::PrintSession& session) { return commands::list_backups(session, save); });
}

CommandOutput restore_command(const std::string& game_directory, std::string_view save, int number) {
  return run_print(game_directory,
                   [&](commands::PrintSession& session) { return commands::restore_backup(session, save, number); });
}

}  // namespace shell
