/*
 * Fills the colour table with its starting attributes and packs later settings into the same
 * one-byte form. The display kind is fixed at construction and decides which half of a ColourValue
 * is kept; the other half is dropped, so the table cannot be switched to the other kind
 * afterwards.
 */
#include "kit/colour_table.h"

#include "kit/colour_roles.h"

namespace kit {
namespace {

struct StartValue {
  int colour;
  ColourValue value;
};

// The table as it stands before the program sets anything. Entries 1, 2 and
// 22 have no role in the kit; the program names them.
using enum PcColour;
constexpr StartValue kStartValues[] = {
    {1, {mono::normal, cyan, black}},
    {2, {mono::reverse, black, cyan}},
    {colour::error_line, {mono::reverse, white, red}},
    {colour::message_line, {mono::reverse, white, blue}},
    {colour::field, {mono::normal, black, light_grey}},
    {colour::current_field, {mono::normal, light_grey, black}},
    {colour::display_only_field, {mono::normal, dark_grey, light_grey}},
    {colour::menu_item, {mono::reverse, black, cyan}},
    {colour::current_item, {mono::bright, black, light_grey}},
    {colour::selection_letter, {mono::reverse, light_blue, cyan}},
    {colour::choice, {mono::bright, black, green}},
    {colour::current_choice, {mono::reverse, black, light_grey}},
    {22, {mono::reverse, black, light_grey}},
    {colour::shadow, {mono::normal, dark_grey, black}},
};

}  // namespace

ColourTable::ColourTable(bool colour_display) : colour_display_(colour_display) {
  // Entries without a start value keep this attribute, which a colour display shows as light grey
  // on black.
  entries_.fill(mono::normal);
  for (const auto& start : kStartValues) set(start.colour, start.value);
}

void ColourTable::set(int colour, ColourValue value) {
  const auto pc = [](PcColour c) { return static_cast<std::uint8_t>(c); };
  // White on blue becomes 15 + 16 x 1 = 0x1F on a colour display, while its monochrome form here
  // could be 0x70. An entry number outside the table makes at throw.
  entries_.at(colour) =
      colour_display_ ? static_cast<std::uint8_t>(pc(value.foreground) | pc(value.background) << 4) : value.monochrome;
}

}  // namespace kit
