#include "commands/import_save.h"

#include <string>

#include "commands/steps/decoded_game.h"
#include "commands/steps/named_game.h"
#include "data/game_write.h"
#include "data/program_state.h"
#include "data/save_json.h"
#include "platform/print_output.h"

namespace commands {
namespace {

// One changed record and changed party values give "1 record and the party values written"; three
// records alone give "3 records written".
std::string written_text(const std::string& file_name, const data::ImportPlan& plan) {
  if (!plan.changes_something()) return file_name + ": nothing to change\n";
  std::string what;
  if (plan.changed_records > 0) {
    what = std::to_string(plan.changed_records) + (plan.changed_records == 1 ? " record" : " records");
  }
  if (plan.party_changed) what += (what.empty() ? "" : " and ") + std::string("the party values");
  return file_name + ": " + what + " written\n";
}

}  // namespace

platform::Done import_save(PrintSession& session, std::string_view save, std::string_view json_text,
                           std::string_view source) {
  // The JSON first: a text that cannot be read opens no saved game.
  const auto json = data::parse_json(json_text, source);
  if (!json) return json.refusal();
  auto opening = open_named_game(session, save, platform::FileMode::read_write);
  if (!opening) return opening.refusal();
  data::ProgramState& state = session.state;
  const std::string& game_path = state.current_game.game_path;
  const auto decoded = decode_open_game(session, opening.value());
  if (!decoded) return decoded.refusal();
  // An export of the file as it was before a later change would undo that
  // change, or meet it where the editor writes nothing.
  if (platform::Done same = data::matches_fingerprint(decoded.value(), json.value(), data::game_file_name(state.current_game));
      !same) {
    return same;
  }
  const auto plan = data::plan_import(decoded.value(), json.value(), state.catalogue);
  if (!plan) return plan.refusal();
  if (plan->changes_something()) {
    const platform::Done written =
        data::write_saved_game(state, opening.value(), game_path, "import the JSON", plan->batch);
    if (!written) return written;
  }
  session.output.write(written_text(data::game_file_name(state.current_game), plan.value()));
  return {};
}

}  // namespace commands
