// Draws a window with a drop shadow over a shaded backdrop and echoes the code
// of every key until q: what the end-to-end tests look at.
#include <cstdio>
#include <exception>

#include "kit/kit.h"
#include "kit/window.h"
#include "term/ncurses_terminal.h"

namespace {

constexpr int backdrop_colour = 1;
constexpr int window_colour = 7;
constexpr std::uint8_t shade = 176;

// Code page 437: "Grüße aus Köln, café, señor" and a row of box lines.
constexpr char kAccentedText[] =
    "Gr\x81\xE1"
    "e aus K\x94ln, caf\x82, se\xA4or";
constexpr char kBoxText[] = "\xDA\xC4\xC2\xC4\xBF \xC9\xCD\xCB\xCD\xBB \xB0\xB1\xB2\xDB";

// Numbered, so that the same key twice shows twice; a mouse key with its
// cell.
void echo_key(kit::Window& window, int count, term::Key key) {
  char text[32];
  if (key.is_mouse()) {
    std::snprintf(text, sizeof text, "#%d key 0x%03X at %d,%d", count, static_cast<unsigned>(key.code()), key.row(),
                  key.col());
  } else {
    std::snprintf(text, sizeof text, "#%d key 0x%03X", count, static_cast<unsigned>(key.code()));
  }
  window.write(5, 2, "                             ", window_colour);
  window.write(5, 2, text, window_colour);
}

int run_demo() {
  term::NcursesTerminal terminal;
  kit::Kit kit(terminal);
  kit.take_over_screen();

  kit::Window backdrop(kit, {0, 0, 25, 80}, backdrop_colour);
  backdrop.show();
  backdrop.fill(0, 0, shade);

  kit::Window window(kit, {7, 18, 10, 44}, window_colour, kit::Border::double_line);
  window.set_title(" Kit Demo ");
  window.set_shadow();
  window.show();
  window.write(1, 2, kAccentedText, window_colour);
  window.write(2, 2, kBoxText, window_colour);
  window.write(4, 2, "Press keys; q quits.", window_colour);

  int keys_read = 0;
  for (;;) {
    const term::Key key = kit.read_key();
    if (key == term::Key::character('q')) break;
    echo_key(window, ++keys_read, key);
  }
  kit.close();
  return 0;
}

}  // namespace

int main() {
  try {
    return run_demo();
  } catch (const term::TerminationRequested& ended) {
    return 128 + ended.signal_number();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kit-demo: %s\n", error.what());
    return 1;
  }
}
