/*
 * Keeps the program's colours as one table of rows, each giving a moment, a colour table entry and
 * its value. set_colours writes the rows of one moment and leaves the other entries alone. The two
 * scope classes call it once on construction and once on destruction, so a closing moment must
 * list the entries its opening moment changed, as menu_bar and standard_menus do with the same
 * three.
 */
#include "screen/colour_settings.h"

#include "kit/colour_table.h"
#include "screen/colour_roles.h"

namespace screen {
namespace {

struct ColourSetting {
  ColourMoment moment;
  int colour;
  kit::ColourValue value;
};

using enum kit::PcColour;
using Moment = ColourMoment;
namespace mono = kit::mono;
namespace role = kit::colour;

// Every colour the program sets, in the order it sets them.
// clang-format off
constexpr ColourSetting kColourSettings[] = {
    // moment                 entry                      monochrome     foreground   background
    {Moment::start_up,        role::display_only_field, {mono::normal,  dark_grey,   light_grey}},
    {Moment::start_up,        role::shadow,             {mono::normal,  dark_grey,   black}},
    {Moment::start_up,        colour::form,             {mono::normal,  dark_grey,   light_grey}},
    {Moment::start_up,        role::field,              {mono::normal,  black,       light_grey}},
    {Moment::start_up,        role::current_field,      {mono::normal,  light_grey,  black}},
    {Moment::start_up,        colour::message_box,      {mono::reverse, white,       red}},
    {Moment::menu_bar,        role::menu_item,          {mono::normal,  blue,        light_grey}},
    {Moment::menu_bar,        role::current_item,       {mono::reverse, black,       cyan}},
    {Moment::menu_bar,        role::selection_letter,   {mono::bright,  light_cyan,  light_grey}},
    {Moment::standard_menus,  role::current_item,       {mono::normal,  black,       light_grey}},
    {Moment::standard_menus,  role::menu_item,          {mono::reverse, black,       cyan}},
    {Moment::standard_menus,  role::selection_letter,   {mono::reverse, light_blue,  cyan}},
    {Moment::pop_up_open,     role::field,              {mono::normal,  light_cyan,  blue}},
    {Moment::pop_up_closed,   role::field,              {mono::normal,  black,       light_grey}},
};
// clang-format on

}  // namespace

// Rows apply in table order, so if a moment named an entry twice the later row would stand.
void set_colours(kit::ColourTable& colours, ColourMoment moment) {
  for (const ColourSetting& setting : kColourSettings) {
    if (setting.moment == moment) colours.set(setting.colour, setting.value);
  }
}

BarMenuColours::BarMenuColours(kit::ColourTable& colours) : colours_(colours) {
  set_colours(colours_, ColourMoment::menu_bar);
}

// Writes fixed values, not ones saved at construction, so whatever else the entries held before
// does not come back.
BarMenuColours::~BarMenuColours() { set_colours(colours_, ColourMoment::standard_menus); }

PopUpColours::PopUpColours(kit::ColourTable& colours) : colours_(colours) {
  set_colours(colours_, ColourMoment::pop_up_open);
}

// The field entry goes back to black on light grey, the value start_up gives it; a nested
// PopUpColours would therefore end the outer one's colour early.
PopUpColours::~PopUpColours() { set_colours(colours_, ColourMoment::pop_up_closed); }

}  // namespace screen
