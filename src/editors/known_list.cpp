/*
 * Shows a yes/no field for each catalogue name that has a flag; the fields change the flags
 * directly, so a copy is kept to undo an abandoned run.
 */
#include "editors/known_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kit/form.h"
#include "kit/kit.h"
#include "screen/boxes.h"
#include "screen/colour_roles.h"
#include "screen/colour_settings.h"

namespace editors {

void run_known_list(kit::Kit& kit, const data::Catalogue& catalogue, data::EditBuffers& buffers,
                    const KnownList& list) {
  const std::vector<std::string>& names = catalogue.*list.names.names;
  // A form without fields would run with nothing to do but leave.
  if (names.empty()) {
    screen::message_box(kit, list.no_names_text);
    return;
  }
  const screen::PopUpColours colours(kit.colours());
  const std::span<std::uint8_t> all_flags = list.flags(buffers);
  // The smaller count wins, so no field lacks a name or a flag: 10 names over 12 flags show 10
  // fields and leave the last two flags alone.
  const std::span<std::uint8_t> flags = all_flags.first(std::min(names.size(), all_flags.size()));
  const std::vector<std::uint8_t> backup(flags.begin(), flags.end());

  const int count = static_cast<int>(flags.size());
  // The page includes the border, hence two rows more than there are fields: 20 names need a page
  // of 22 rows.
  kit::Form form(kit, list.window, screen::colour::pop_up, kit::Border::double_line,
                 kit::PageSize{count + 2, list.window.cols});
  form.window().set_title(list.title);
  form.window().set_title_colour(screen::colour::pop_up);
  form.window().set_shadow();
  for (int i = 0; i < count; ++i) {
    form.add_field(i, 1, names[static_cast<std::size_t>(i)], "!", kit::bind_yes_no(flags[static_cast<std::size_t>(i)]))
        .set_help_line(list.help_line);
  }
  if (form.show_run_take_down() != kit::FormResult::accepted) std::copy(backup.begin(), backup.end(), flags.begin());
}

}  // namespace editors
