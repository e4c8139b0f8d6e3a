#pragma once

namespace kit {
class ColourTable;
}

namespace screen {

// The moments at which the program changes colour table entries.
enum class ColourMoment {
  start_up,
  menu_bar,
  standard_menus,
  pop_up_open,
  pop_up_closed,
};

// Sets every entry the program's colour settings give for that moment.
void set_colours(kit::ColourTable& colours, ColourMoment moment);

// The menu item colours of the character editor's bar for as long as it
// lives; the standard menu colours come back on every way out of its scope.
class BarMenuColours {
 public:
  explicit BarMenuColours(kit::ColourTable& colours);
  ~BarMenuColours();
  BarMenuColours(const BarMenuColours&) = delete;
  BarMenuColours& operator=(const BarMenuColours&) = delete;

 private:
  kit::ColourTable& colours_;
};

// The field colour of the pop-up forms for as long as it lives; the usual
// field colour comes back on every way out of the form's scope.
class PopUpColours {
 public:
  explicit PopUpColours(kit::ColourTable& colours);
  ~PopUpColours();
  PopUpColours(const PopUpColours&) = delete;
  PopUpColours& operator=(const PopUpColours&) = delete;

 private:
  kit::ColourTable& colours_;
};

}  // namespace screen
