#include "commands/edit_characters.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "commands/follow_game.h"
#include "commands/print_character.h"
#include "commands/run_command.h"
#include "commands/run_until_saved.h"
#include "commands/steps/write_edit.h"
#include "data/character_codec.h"
#include "data/character_file.h"
#include "data/field_merge.h"
#include "data/merge_fields.h"
#include "data/save_layout.h"
#include "data/saved_game.h"
#include "data/program_state.h"
#include "editors/character_form.h"
#include "kit/files_changed.h"
#include "kit/form.h"
#include "kit/kit.h"
#include "kit/menu.h"
#include "platform/binary_file.h"
#include "screen/colour_roles.h"
#include "screen/colour_settings.h"
#include "screen/menu_actions.h"
#include "screen/menu_table.h"

namespace commands {
namespace {

constexpr kit::Rect kBarRect{23, 0, 1, 80};
constexpr int kBarColour = screen::colour::form;

// One opening of the editor: the open game file, the form over the edit
// buffers and the actions of the bar.
class CharacterEditor {
 public:
  CharacterEditor(Session& session, platform::BinaryFile& game_file, std::string file_name,
                  const editors::CharacterSubscreens& subscreens, const std::function<void()>& print)
      : kit_(session.kit),
        state_(session.state),
        game_file_(game_file),
        file_name_(std::move(file_name)),
        print_(print),
        subscreens_{counted(subscreens.equipment), counted(subscreens.saints), counted(subscreens.formulae)},
        form_(editors::make_character_form(session.kit, session.state.edit_buffers, subscreens_)) {}

  // Decodes record current_slot; refused, with the buffers as they were,
  // when the file does not hold the record whole.
  platform::Done read_current() {
    return data::read_character(game_file_, file_name_, state_.current_slot, state_.catalogue, state_.edit_buffers);
  }

  void run() {
    // The menus' answer to a change comes first: the game loaded again.
    const kit::Kit::FilesChanged menus_follow = kit_.files_changed_handler();
    const kit::FilesChangedHandler following(kit_, [this, &menus_follow] {
      const int loads = state_.current_game.loads;
      const bool news = menus_follow && menus_follow();
      if (state_.current_game.loads == loads) return news;
      follow();
      return true;
    });
    form_->show();
    const screen::MenuEntry bar_entries[] = {
        {0, 1, "Edit", "Edit this character.", [this](kit::Menu&) { return edit(); }},
        {0, 7, "Next", "Next Character.", [this](kit::Menu&) { return next(); }},
        {0, 13, "Print", "Print this Character.", [this](kit::Menu&) { return print(); }},
        {0, 20, "Main Menu", "Return to the Main Menu.", screen::leave_menu},
    };
    kit::Menu bar(kit_, kBarRect, kBarColour, kit::Border::none);
    screen::add_entries(bar, bar_entries);
    {
      const screen::BarMenuColours bar_colours(kit_.colours());
      bar.run(0);
    }
    form_->take_down();
  }

 private:
  std::function<void()> counted(const std::function<void()>& screen) {
    if (!screen) return {};
    return [this, screen] {
      ++subscreens_open_;
      screen();
      --subscreens_open_;
    };
  }

  // Whether the user has changed something not yet saved: typed into the
  // form, or changed a list in a sub-screen (or has one open).
  bool edit_open() const {
    const data::EditBuffers& buffers = state_.edit_buffers;
    return subscreens_open_ > 0 || form_->any_field_changed() ||
           data::as_written(buffers) != data::as_written(buffers.record_as_read, state_.catalogue);
  }

  // The record's bytes in the file as it is now; nothing when it holds no
  // whole record there.
  std::optional<data::RecordBytes> record_on_disk() const {
    const auto& on_disk = state_.current_game.on_disk;
    const std::uint64_t offset = data::save_layout::record_offset(state_.current_slot);
    if (!on_disk || on_disk->bytes.size() < offset + data::save_layout::record_size) return std::nullopt;
    data::RecordBytes record{};
    std::copy_n(on_disk->bytes.begin() + static_cast<std::ptrdiff_t>(offset), record.size(), record.begin());
    return record;
  }

  // The game was loaded again: the editor goes on with the file by that
  // name now, and shows its record unless the user has an edit open,
  // which stays for F10 to merge.
  void follow() {
    follow_file(state_.current_game, game_file_);
    if (edit_open()) {
      if (record_on_disk() != state_.edit_buffers.record_as_read) show_notice(kit_, edit_kept_text(file_name_));
      return;
    }
    if (const platform::Done read = read_current(); !read) {
      show_notice(kit_, read.refusal().message);
      return;
    }
    form_->redraw_fields();
  }

  // A record read while the form is up; one that cannot be read is shown
  // over the form and ends the bar, so a stale record is never written.
  kit::MenuResult reread() {
    // Declared outside the if: inside it, GCC 12 at -O3 warns falsely of a
    // dangling pointer when the refusal's text is destroyed.
    const platform::Done read = read_current();
    if (read) {
      form_->redraw_fields();
      return kit::MenuResult::stay();
    }
    show_refusal(kit_, read.refusal());
    return kit::MenuResult::close_all();
  }

  // The buffers agree with the file again after every run: an accepted run
  // is written, an abandoned one is thrown away by reading the record
  // afresh.
  kit::MenuResult edit() {
    if (run_until_saved(kit_, *form_, [this] { return save(); })) return kit::MenuResult::stay();
    return reread();
  }

  platform::Done save() {
    data::EditBuffers& buffers = state_.edit_buffers;
    // Another program wrote the record since it was read: the edit is
    // merged with its change.
    if (buffers.record_slot == state_.current_slot) {
      const auto theirs = data::read_record(game_file_, file_name_, state_.current_slot);
      if (theirs && *theirs != buffers.record_as_read) return save_merged(*theirs);
    }
    const int character_count = state_.current_game.party.character_count;
    const platform::Done saved =
        write_edit(kit_, state_, game_file_, state_.current_game.game_path, "save the character",
                   data::character_batch(state_.current_slot, buffers),
                   [&](platform::WriteBatch& batch) { data::expect_character_count(batch, character_count); });
    if (saved) buffers.record_as_read = buffers.record_buffer;
    form_->redraw_fields();
    return saved;
  }

  // Only the fields the user changed go in, each as the editor writes it,
  // over the record as the other program left it; afterwards the form
  // shows the merged record.
  platform::Done save_merged(const data::RecordBytes& theirs) {
    data::EditBuffers& buffers = state_.edit_buffers;
    data::RecordMerge merge = data::merge_record(buffers, theirs, state_.catalogue);
    if (!merge.fields.conflicts.empty()) return platform::Refusal{data::conflict_text(merge.fields.conflicts)};
    if (!merge.fields.written.empty()) {
      const int character_count = state_.current_game.party.character_count;
      const platform::Done saved =
          write_edit(kit_, state_, game_file_, state_.current_game.game_path, "save the character",
                     std::move(merge.batch),
                     [&](platform::WriteBatch& batch) { data::expect_character_count(batch, character_count); });
      if (!saved) return saved;
    }
    data::decode_character(merge.merged, state_.catalogue, buffers);
    buffers.record_as_read = merge.merged;
    form_->redraw_fields();
    return {};
  }

  kit::MenuResult next() {
    ++state_.current_slot;
    if (state_.current_slot >= state_.current_game.party.character_count) state_.current_slot = 0;
    return reread();
  }

  kit::MenuResult print() {
    if (print_) print_();
    return kit::MenuResult::stay();
  }

  kit::Kit& kit_;
  data::ProgramState& state_;
  platform::BinaryFile& game_file_;
  std::string file_name_;
  const std::function<void()>& print_;
  int subscreens_open_ = 0;
  // The sub-screens, counted while they are open.
  editors::CharacterSubscreens subscreens_;
  std::unique_ptr<kit::Form> form_;
};

}  // namespace

platform::Done edit_characters(Session& session) {
  return edit_characters_with(session, editors::program_subscreens(session.kit, session.state),
                              [&session] { run_command(session, print_character); });
}

platform::Done edit_characters_with(Session& session, const editors::CharacterSubscreens& subscreens,
                                    const std::function<void()>& print) {
  data::ProgramState& state = session.state;
  auto opening = data::open_current_game(state.current_game);
  if (!opening) return opening.refusal();
  data::CurrentGame& game = state.current_game;
  const std::string file_name = data::game_file_name(game);
  auto party = data::read_party_list(opening.value(), file_name);
  if (!party) return party.refusal();
  game.party = std::move(party).value();
  // Another game may have fewer characters than the one last shown.
  if (state.current_slot < 0 || state.current_slot >= game.party.character_count) state.current_slot = 0;

  CharacterEditor editor(session, opening.value(), file_name, subscreens, print);
  if (platform::Done read = editor.read_current(); !read) return read;
  editor.run();
  return {};
}

}  // namespace commands
