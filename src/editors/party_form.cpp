/*
 * Lays out the party form over a PartyValues owned by the caller, which must outlive the form. The
 * width of a field limits what can be typed, but two digits would admit more groschens or pfennigs
 * than make one of the next coin, so these two also get a hook from below.
 */
#include "editors/party_form.h"

#include <string>

#include "data/coinage.h"
#include "data/saved_game.h"
#include "editors/editor_form.h"
#include "kit/form.h"
#include "screen/boxes.h"

namespace editors {
namespace {

constexpr kit::Rect kFormRect{5, 31, 12, 20};
constexpr std::string_view kTitle = "Party Editor";

// Coins of one kind below the number that makes one of the next: an
// unchanged field passes as it is, so a value the game stored stays.
kit::ValidationHook below(int coins_per_next, std::string message) {
  // The hook owns its message, because it is kept by the form and runs after below has returned.
  return [coins_per_next, message = std::move(message)](std::string_view text, std::string_view, kit::Form& form) {
    if (!form.current_field_changed()) return kit::HookResult::go_on;
    // The limit itself is refused: with coins_per_next at 20, a typed 19 passes and a typed 20
    // brings up the message.
    if (kit::digits_value(text) < coins_per_next) return kit::HookResult::go_on;
    return screen::refuse_with_message_box(form, message);
  };
}

}  // namespace

std::unique_ptr<kit::Form> make_party_form(kit::Kit& kit, data::PartyValues& values) {
  auto form = make_editor_form(kit, kFormRect, kTitle);
  // Florins have no larger coin to carry into, so only the three digits limit them, to 999.
  form->add_field(1, 1, "  Florins:  ", "UUU", kit::bind_number(values.florins)).set_help_line("Party's Florins.");
  form->add_field(2, 1, "Groschens:   ", "UU", kit::bind_number(values.groschens))
      .set_help_line("Party's Groschens.")
      .set_validation_hook(below(data::groschens_per_florin, "Quantity must be between 0 and 19."));
  form->add_field(3, 1, "Pfenniges:   ", "UU", kit::bind_number(values.pfennigs))
      .set_help_line("Party's Pfenniges.")
      .set_validation_hook(below(data::pfennigs_per_groschen, "Quantity must be between 0 and 11."));
  form->add_field(4, 1, "Bank Note:  ", "UUU", kit::bind_number(values.bank_notes))
      .set_help_line("Party's Bank Notes.");
  form->add_field(6, 1, "     Fame: ", "UUUU", kit::bind_number(values.fame)).set_help_line("Party's Fame.");
  form->add_field(8, 1, "   PStone:   ", "UU", kit::bind_number(values.stone_quality))
      .set_help_line("Party's PStone quality.");
  return form;
}

}  // namespace editors
