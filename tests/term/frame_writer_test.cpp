/*
 * Drives FrameWriter without a real terminal: each test feeds the bytes the writer produces to an
 * Emulator and compares the emulated cells with the image that was handed in. The replay test
 * crosses a table of terminals with a table of frame sequences, and the other two cover the size
 * notice and seven-bit output with line drawing. One writer and one emulator live through all the
 * frames of a test, so a later frame is checked on top of what the earlier ones left on the
 * screen. A TerminfoEntry has to be made before read_terminal_controls, which is given no terminal
 * name.
 */
#include "term/frame_writer.h"

#include <gtest/gtest.h>
#include <vterm.h>

#include <algorithm>
#include <clocale>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "support/case_names.h"
#include "term/terminfo_entry.h"

// The frame writer's bytes replayed through a terminal emulator (libvterm)
// must give exactly the frames it was handed, on terminals of the three
// display kinds, and only the changed cells may be written again.
namespace term {
namespace {

// A direct colour as the emulator reads it: this bit and its value.
constexpr int direct_colour = 1 << 24;

// The PC's text-mode colours, by PC number.
constexpr int kPcValues[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                               0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// One cell as a viewer would see it, reduced to plain values so that the checks need no libvterm
// types.
struct EmulatedCell {
  char32_t ch = ' ';
  int foreground = -1;  // palette index or direct colour, -1 for the terminal's own colour
  int background = -1;
  bool bold = false;
  bool reverse = false;
  bool underline = false;
};

// Owns one libvterm terminal. The library keeps the address of callbacks_ and of this object, so
// an Emulator must stay where it was constructed and not be moved.
class Emulator {
 public:
  Emulator(int lines, int cols, bool utf8 = true) : vterm_(vterm_new(lines, cols), vterm_free) {
    // Set before the reset below, since the reset chooses the starting character sets according to
    // this mode.
    vterm_set_utf8(vterm_.get(), utf8 ? 1 : 0);
    screen_ = vterm_obtain_screen(vterm_.get());
    // Called for a line that leaves the top of the screen. A lambda without captures is needed for
    // the C callback, so the object arrives through `user`.
    callbacks_.sb_pushline = [](int, const VTermScreenCell*, void* user) {
      ++static_cast<Emulator*>(user)->scrolled_lines_;
      return 1;
    };
    callbacks_.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
      if (prop == VTERM_PROP_CURSORVISIBLE) static_cast<Emulator*>(user)->cursor_visible_ = value->boolean != 0;
      return 1;
    };
    // The callbacks go in before the reset, so that the properties the reset announces, cursor
    // visibility among them, already reach this object.
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    vterm_screen_reset(screen_, 1);
  }

  void resize(int lines, int cols) { vterm_set_size(vterm_.get(), lines, cols); }
  void feed(const std::string& bytes) { vterm_input_write(vterm_.get(), bytes.data(), bytes.size()); }

  EmulatedCell cell(int row, int col) const {
    VTermScreenCell cell;
    vterm_screen_get_cell(screen_, {row, col}, &cell);
    EmulatedCell out;
    // libvterm gives 0 for a cell that was erased or never written. It is read as a space, so an
    // erased cell and a written blank compare equal.
    out.ch = cell.chars[0] == 0 ? U' ' : cell.chars[0];
    out.foreground = colour(cell.fg);
    out.background = colour(cell.bg);
    out.bold = cell.attrs.bold != 0;
    out.reverse = cell.attrs.reverse != 0;
    out.underline = cell.attrs.underline != 0;
    return out;
  }
  VTermPos cursor() const {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_.get()), &pos);
    return pos;
  }
  bool cursor_visible() const { return cursor_visible_; }
  int scrolled_lines() const { return scrolled_lines_; }

 private:
  static int colour(const VTermColor& colour) {
    // The default flags are tested first because a default colour also carries an ordinary index
    // or RGB value, which would otherwise be taken for a chosen colour.
    if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
    if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
    // The extra bit keeps direct colours apart from palette indices: RGB 00,00,AA becomes
    // 0x10000AA, and direct black differs from palette index 0.
    return direct_colour | colour.rgb.red << 16 | colour.rgb.green << 8 | colour.rgb.blue;
  }

  std::unique_ptr<VTerm, void (*)(VTerm*)> vterm_;
  VTermScreen* screen_ = nullptr;
  VTermScreenCallbacks callbacks_{};
  bool cursor_visible_ = true;
  int scrolled_lines_ = 0;
};

// The PC colour of a palette index (the inverse of curses_colour).
int pc_colour(int palette) {
  // Searches forward through curses_colour, so the inverse follows that mapping without a second
  // table. A value that no PC number maps to gives -1.
  for (int pc = 0; pc < 16; ++pc) {
    if (curses_colour(pc) == palette) return pc;
  }
  return -1;
}

// What a cell must look like for the attribute, read back in PC terms where
// the display can say them.
std::string look_error(const EmulatedCell& seen, std::uint8_t attr, DisplayKind kind, bool direct) {
  // The low four bits of the attribute pick the foreground and the high four the background: 0x4F
  // needs 0xFFFFFF on 0xAA0000. Bright colours have RGB values of their own, so bold must stay
  // off. An empty result means the look is right.
  if (direct) {
    const bool exact = seen.foreground == (direct_colour | kPcValues[attr & 15]) &&
                       seen.background == (direct_colour | kPcValues[attr >> 4]);
    if (!exact || seen.bold || seen.reverse || seen.underline) {
      return "shown as " + std::to_string(seen.foreground) + " on " + std::to_string(seen.background);
    }
    return "";
  }
  switch (kind) {
    case DisplayKind::colours16: {
      // Rebuilds the whole attribute from the two colours: foreground 15 on background 4 gives 15
      // + 16 * 4 = 79, which is 0x4F.
      const int shown = pc_colour(seen.foreground) + 16 * pc_colour(seen.background);
      if (seen.bold || seen.reverse || seen.underline || shown != attr) return "shown as " + std::to_string(shown);
      return "";
    }
    case DisplayKind::colours8: {
      // With eight colours bold stands for a bright foreground, and a bright background cannot be
      // shown, so bit 7 is left out of the comparison. Attribute 0x9E is expected as 0x1E:
      // foreground 6, plus 8 for bold, plus 16 * 1, is 30.
      const int shown = pc_colour(seen.foreground) + (seen.bold ? 8 : 0) + 16 * pc_colour(seen.background);
      if (seen.reverse || seen.underline || shown != (attr & 0x7F)) return "shown as " + std::to_string(shown);
      return "";
    }
    case DisplayKind::monochrome: {
      // The expected style comes from map_attribute itself, so this checks that the writer carries
      // out the mapping, not which mapping is right. Both colours must remain the terminal's own.
      const CellStyle style = map_attribute(attr, kind);
      if (seen.foreground != -1 || seen.background != -1 || seen.bold != style.bold || seen.reverse != style.reverse ||
          seen.underline != style.underline) {
        return "bold " + std::to_string(seen.bold) + " reverse " + std::to_string(seen.reverse) + " underline " +
               std::to_string(seen.underline);
      }
      return "";
    }
  }
  return "unknown kind";
}

// One step of a replay. By default the cursor is hidden and the terminal is exactly as large as
// the screen. The cases use designated initializers, so the members must keep their order.
struct Frame {
  ScreenImage image{};
  CursorState cursor{CursorShape::hidden, 0, 0};
  TerminalSize size{screen_rows, screen_cols};
  // What the frame may cost at most once the one before it is on screen; 0
  // for a frame written whole.
  std::size_t most_bytes = 0;
};

// Every character and every attribute, in an order that changes from cell
// to cell.
ScreenImage varied_image() {
  ScreenImage image{};
  for (int row = 0; row < screen_rows; ++row) {
    for (int col = 0; col < screen_cols; ++col) {
      const int n = row * screen_cols + col;
      // The attribute changes every third cell, so short runs occur too; 37 is odd, so its
      // multiples reach all 256 values within 768 cells. Cell (1,0) has n = 80: character 80 and
      // attribute 26 * 37 % 256 = 194.
      image[row][col] = {static_cast<std::uint8_t>(n % 256), static_cast<std::uint8_t>((n / 3 * 37) % 256)};
    }
  }
  return image;
}

// The same non-blank cell everywhere, so that a cell erased or overwritten by mistake stands out.
ScreenImage plain_image() {
  ScreenImage image{};
  for (auto& row : image) row.fill({0xB0, 0x03});
  return image;
}

// The frames come from a function, so the images are built when a case runs rather than held in
// the table.
struct WriterCase {
  const char* name;
  std::function<std::vector<Frame>()> frames;
};

const WriterCase kCases[] = {
    {"full_first_frame", [] { return std::vector<Frame>{{.image = varied_image()}}; }},
    {"one_changed_cell",
     [] {
       Frame first{.image = plain_image()};
       Frame second = first;
       second.image[12][40] = {'X', 0x4F};
       second.most_bytes = 40;
       return std::vector<Frame>{first, second};
     }},
    {"changed_run_at_the_end_of_a_row",
     [] {
       Frame first{.image = varied_image()};
       Frame second = first;
       // Columns 70 to 79 receive 'a' to 'j', so the run ends in the last column, where a terminal
       // may hold back its line wrap.
       for (int col = 70; col < screen_cols; ++col)
         second.image[5][col] = {static_cast<std::uint8_t>('a' + col - 70), 0x1E};
       second.most_bytes = 60;
       return std::vector<Frame>{first, second};
     }},
    {"changed_last_cell_of_the_screen",
     [] {
       Frame first{.image = plain_image()};
       Frame second = first;
       // Writing the bottom right cell can make a terminal scroll; the scrolled_lines check in the
       // replay would show it.
       second.image[24][79] = {0xDB, 0x2E};
       second.most_bytes = 40;
       return std::vector<Frame>{first, second};
     }},
    {"attribute_change_alone",
     [] {
       Frame first{.image = plain_image()};
       Frame second = first;
       // The characters stay as they are, so a comparison of characters alone would miss this
       // change.
       for (int col = 10; col < 20; ++col) second.image[3][col].attr = 0x70;
       second.most_bytes = 50;
       return std::vector<Frame>{first, second};
     }},
    {"cursor_shown_moved_and_hidden",
     [] {
       Frame first{.image = plain_image(), .cursor = {CursorShape::overwrite, 4, 9}};
       Frame second = first;
       // The image is unchanged, so the limit leaves room for the cursor's controls but not for
       // redrawing the screen.
       second.cursor = {CursorShape::insert, 20, 70};
       second.most_bytes = 30;
       Frame third = second;
       third.cursor.shape = CursorShape::hidden;
       third.most_bytes = 20;
       return std::vector<Frame>{first, second, third};
     }},
    // As a character is typed into a field.
    {"typed_character_moves_the_cursor",
     [] {
       Frame first{.image = plain_image(), .cursor = {CursorShape::overwrite, 6, 10}};
       for (int col = 10; col < 20; ++col) first.image[6][col] = {' ', 0x07};
       Frame second = first;
       second.image[6][10] = {'k', 0x07};
       second.cursor.col = 11;
       second.most_bytes = 30;
       return std::vector<Frame>{first, second};
     }},
    // As a list scrolls: a band of rows moves a line, one row is new.
    {"rows_moved_up_a_line",
     [] {
       Frame first{.image = varied_image()};
       Frame second = first;
       // Rows 5 to 14 take the old rows 6 to 15. Characters one row apart differ by 80 in code, so
       // all 800 of these cells change, and writing them again would take more than the 600 bytes
       // allowed: the rows have to be moved on the terminal.
       for (int row = 5; row < 15; ++row) second.image[row] = first.image[row + 1];
       second.image[15].fill({'n', 0x1F});
       second.most_bytes = 600;
       return std::vector<Frame>{first, second};
     }},
    {"rows_moved_down_a_line",
     [] {
       Frame first{.image = varied_image()};
       Frame second = first;
       // The mirror case: rows 11 to 20 take the old rows 10 to 19, and row 10 is new.
       for (int row = 20; row > 10; --row) second.image[row] = first.image[row - 1];
       second.image[10].fill({'n', 0x1F});
       second.most_bytes = 600;
       return std::vector<Frame>{first, second};
     }},
    {"resize_to_a_larger_terminal_centres_the_screen",
     [] {
       Frame first{.image = varied_image()};
       Frame second = first;
       second.image[0][0] = {'Z', 0x07};
       // most_bytes stays 0 here, because the replay invalidates the writer on a change of size
       // and the frame is then written whole.
       second.size = {31, 100};
       second.cursor = {CursorShape::overwrite, 2, 3};
       return std::vector<Frame>{first, second};
     }},
};

struct TerminalCase {
  const char* name;
  DisplayKind kind;
  // The terminal's COLORTERM.
  const char* colorterm = "";
  // Selects the exact RGB check in look_error instead of the one for the display kind.
  bool direct = false;
  // What a frame may cost beyond its most_bytes: a direct colour takes up
  // to 19 bytes to set, 14 more than a colour of the palette; where the
  // cursor's cell is drawn reversed, the cells it leaves and enters are
  // written again, each with its whole attribute.
  std::size_t room = 0;
  // The cell under a shown cursor is in reverse video (rxvt).
  bool reversed_cursor = false;
};

// GoogleTest finds these by argument type and prints the name in place of the raw bytes of the
// parameter.
void PrintTo(const WriterCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const TerminalCase& c, std::ostream* out) { *out << c.name; }

// A room of 2 * 14 allows for one foreground and one background. Terminal names may repeat as long
// as name and colorterm together differ, since both go into the test's name.
const TerminalCase kTerminals[] = {
    {"xterm-256color", DisplayKind::colours16},
    {"screen", DisplayKind::colours8},
    {"vt100", DisplayKind::monochrome},
    {"xterm-256color", DisplayKind::colours16, "truecolor", true, 2 * 14},
    {"screen", DisplayKind::colours16, "24bit", true, 2 * 14},
    {"rxvt-unicode-256color", DisplayKind::colours16, "", false, 50, true},
    // No colour at all, whatever COLORTERM says.
    {"vt100", DisplayKind::monochrome, "truecolor", false},
};

class FrameWriterReplay : public testing::TestWithParam<std::tuple<TerminalCase, WriterCase>> {
 protected:
  // The locale belongs to the whole process and is not put back, so tests here that rely on it set
  // it themselves.
  static void SetUpTestSuite() { std::setlocale(LC_CTYPE, "C.UTF-8"); }
};

TEST_P(FrameWriterReplay, GivesExactlyTheFramesOnTheEmulatedScreen) {
  const auto& [terminal, writer_case] = GetParam();
  TerminfoEntry entry(terminal.name);
  ASSERT_TRUE(entry.ok()) << "no terminfo entry for " << terminal.name;
  FrameWriter writer(read_terminal_controls(ColourUse::as_the_terminal_has, terminal.colorterm),
                     GlyphTable::for_codeset("UTF-8", ""));
  // Stops here on a mismatch, since the checks of every cell below apply the rules of
  // terminal.kind.
  ASSERT_EQ(writer.controls().kind, terminal.kind);

  const std::vector<Frame> frames = writer_case.frames();
  Emulator emulator(frames.front().size.lines, frames.front().size.cols);
  TerminalSize size = frames.front().size;
  for (std::size_t step = 0; step < frames.size(); ++step) {
    const Frame& frame = frames[step];
    // After a resize the writer can no longer count on what it believes is shown. The emulator
    // changes size first, then the writer forgets its last frame, and only then is the new one
    // written.
    if (frame.size.lines != size.lines || frame.size.cols != size.cols) {
      size = frame.size;
      emulator.resize(size.lines, size.cols);
      writer.invalidate();
    }
    const Placement placement = place_screen(size.lines, size.cols);
    // A fresh string for each frame, so that its size is the cost of this frame alone.
    std::string bytes;
    writer.write_screen(frame.image, frame.cursor, placement, size, bytes);
    emulator.feed(bytes);
    SCOPED_TRACE("frame " + std::to_string(step));
    if (frame.most_bytes > 0) {
      EXPECT_LE(bytes.size(), frame.most_bytes + terminal.room);
    }

    // Counts every mismatch but reports only the first five: wrong++ runs only when the condition
    // before it holds, and the total is checked after the loops.
    int wrong = 0;
    for (int line = 0; line < size.lines; ++line) {
      for (int col = 0; col < size.cols; ++col) {
        EmulatedCell seen = emulator.cell(line, col);
        // From terminal to screen coordinates; in the margins around a centred screen these are
        // negative or past the last row or column.
        const int row = line - placement.top, image_col = col - placement.left;
        if (terminal.reversed_cursor && frame.cursor.shape != CursorShape::hidden && row == frame.cursor.row &&
            image_col == frame.cursor.col) {
          if (!seen.reverse && wrong++ < 5) ADD_FAILURE() << "the cell under the cursor is not in reverse";
          // Taken off once it has been seen, because look_error accepts no reverse video on a
          // colour display; the cell is then judged by its own attribute.
          seen.reverse = false;
        }
        if (row < 0 || row >= screen_rows || image_col < 0 || image_col >= screen_cols) {
          if (seen.ch != U' ' && wrong++ < 5) ADD_FAILURE() << "outside the screen at " << line << "," << col;
          continue;
        }
        const Cell cell = frame.image[row][image_col];
        // A hidden attribute must show a blank whatever the character is, though its colours or
        // style are still compared.
        const bool hidden = map_attribute(cell.attr, terminal.kind).hidden;
        const char32_t expected = hidden ? U' ' : platform::cp437_to_unicode(cell.ch);
        const std::string look = look_error(seen, cell.attr, terminal.kind, terminal.direct);
        if ((seen.ch != expected || !look.empty()) && wrong++ < 5) {
          ADD_FAILURE() << "cell " << row << "," << image_col << ": character U+" << std::hex
                        << static_cast<unsigned>(seen.ch) << " for U+" << static_cast<unsigned>(expected) << std::dec
                        << ", attribute " << static_cast<int>(cell.attr) << " " << look;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
    // The count runs on over all frames, so a scroll in an earlier step is not forgotten.
    EXPECT_EQ(emulator.scrolled_lines(), 0);
    if (frame.cursor.shape != CursorShape::hidden) {
      EXPECT_TRUE(emulator.cursor_visible());
      EXPECT_EQ(emulator.cursor().row, placement.top + frame.cursor.row);
      EXPECT_EQ(emulator.cursor().col, placement.left + frame.cursor.col);
    } else if (!writer.controls().hide_cursor.empty()) {
      EXPECT_FALSE(emulator.cursor_visible());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameWriterReplay,
                         testing::Combine(testing::ValuesIn(kTerminals), testing::ValuesIn(kCases)),
                         [](const auto& param_info) {
                           // Includes the COLORTERM value because GoogleTest needs unique names
                           // and terminals such as vt100 occur twice in the table.
                           const TerminalCase& terminal = std::get<0>(param_info.param);
                           return test_support::identifier(std::string(terminal.name) + "_" + terminal.colorterm + "_" +
                                                           std::get<1>(param_info.param).name);
                         });

// A notice leaves nothing of the screen behind, and the screen after it is
// written whole.
TEST(FrameWriterNotice, ClearsTheScreenAndTheNextFrameIsWrittenWhole) {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  TerminfoEntry entry("xterm-256color");
  ASSERT_TRUE(entry.ok());
  FrameWriter writer(read_terminal_controls(), GlyphTable::for_codeset("UTF-8", ""));
  Emulator emulator(25, 80);
  const ScreenImage image = varied_image();
  std::string bytes;
  writer.write_screen(image, {}, place_screen(25, 80), {25, 80}, bytes);
  emulator.feed(bytes);

  // Too small for the 25 by 80 screen. The test does not call invalidate() here or later, so the
  // notice itself has to make the writer forget the first frame.
  emulator.resize(20, 70);
  bytes.clear();
  writer.write_notice({"needs 80 x 25", "Press Ctrl-C to quit."}, {20, 70}, bytes);
  emulator.feed(bytes);
  std::string shown;
  for (int col = 0; col < 70; ++col) shown += static_cast<char>(emulator.cell(9, col).ch);
  // The text has 13 characters, so centred in 70 columns it starts at (70 - 13) / 2 = 28; two
  // lines centred in 20 rows start at row 9. Blanks read as spaces, so an index in `shown` is a
  // column.
  EXPECT_EQ(shown.find("needs 80 x 25"), 28u) << shown;
  EXPECT_EQ(emulator.cell(0, 0).ch, U' ');
  EXPECT_FALSE(emulator.cursor_visible());

  emulator.resize(25, 80);
  bytes.clear();
  // The same image as the first frame: a writer that still compared with that frame would find
  // nothing to change and leave the notice standing.
  writer.write_screen(image, {}, place_screen(25, 80), {25, 80}, bytes);
  emulator.feed(bytes);
  EXPECT_EQ(emulator.cell(9, 28).ch, platform::cp437_to_unicode(image[9][28].ch));
  EXPECT_EQ(emulator.cell(24, 79).ch, platform::cp437_to_unicode(image[24][79].ch));
}

// What a VT100 shows for a character of its line-drawing set.
char32_t line_drawing_shown(char vt100) {
  switch (vt100) {
    case 'j': return U'┘';
    case 'k': return U'┐';
    case 'l': return U'┌';
    case 'm': return U'└';
    case 'n': return U'┼';
    case 'q': return U'─';
    case 't': return U'├';
    case 'u': return U'┤';
    case 'v': return U'┴';
    case 'w': return U'┬';
    case 'x': return U'│';
    case 'a': return U'▒';
    // Emulator::cell never gives U'\0', so a letter outside this list makes the comparison fail
    // instead of passing unnoticed.
    default: return U'\0';
  }
}

// The parameter is a terminfo name. The process locale stays UTF-8; it is the codeset name passed
// to GlyphTable that asks for plain ASCII.
class FrameWriterInTheCLocale : public testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() { std::setlocale(LC_CTYPE, "C.UTF-8"); }
};

// Every character and attribute, the line-drawing glyphs switched to the
// alternate set and back (ESC ( 0 on xterm, SO with enacs on the VT100):
// the emulator shows each cell's line, letter or '?', and no byte above
// 0x7F is written, also when single cells change.
TEST_P(FrameWriterInTheCLocale, DrawsLinesFromTheAlternateSetInSevenBits) {
  TerminfoEntry entry(GetParam());
  ASSERT_TRUE(entry.ok());
  TerminalControls controls = read_terminal_controls();
  ASSERT_FALSE(controls.alternate_on.empty());
  const GlyphTable glyphs = GlyphTable::for_codeset("ANSI_X3.4-1968", controls.line_characters);
  ASSERT_TRUE(glyphs.uses_alternate_set());
  // What the emulator should show for a code: a glyph of the alternate set goes through the VT100
  // table, any other is the ASCII byte itself.
  const auto shown = [&glyphs](std::uint8_t code) {
    const char byte = glyphs.glyph(code).text()[0];
    return glyphs.alternate(code) ? line_drawing_shown(byte) : static_cast<char32_t>(byte);
  };
  const DisplayKind kind = controls.kind;
  // Copied out, as is the kind, before `controls` is moved into the writer. The writer gets a
  // second table built from the same input, and `glyphs` stays here to work out the expected
  // cells.
  const std::string line_characters = controls.line_characters;
  FrameWriter writer(std::move(controls), GlyphTable::for_codeset("ANSI_X3.4-1968", line_characters));

  ScreenImage second = varied_image();
  second[3][10] = {0xC9, 0x1F};
  // A real letter 'x' right after a line glyph: if the alternate set were left on, it would appear
  // as a vertical line.
  second[3][11] = {'x', 0x1F};
  second[20][79] = {0xB1, 0x1F};
  // UTF-8 is off, so the emulator decodes bytes by the selected character sets alone.
  Emulator emulator(screen_rows, screen_cols, false);
  // The second image differs from the first in three cells only, so the switching between sets is
  // also tried when single cells are written.
  for (const ScreenImage& image : {varied_image(), second}) {
    std::string bytes;
    writer.write_screen(image, {CursorShape::hidden, 0, 0}, place_screen(screen_rows, screen_cols),
                        {screen_rows, screen_cols}, bytes);
    emulator.feed(bytes);
    EXPECT_EQ(std::count_if(bytes.begin(), bytes.end(), [](char byte) { return (byte & 0x80) != 0; }), 0);
    int wrong = 0;
    for (int row = 0; row < screen_rows; ++row) {
      for (int col = 0; col < screen_cols; ++col) {
        const Cell cell = image[row][col];
        const char32_t expected = map_attribute(cell.attr, kind).hidden ? U' ' : shown(cell.ch);
        const char32_t seen = emulator.cell(row, col).ch;
        if (seen != expected && wrong++ < 5) {
          ADD_FAILURE() << "cell " << row << "," << col << " (code " << int{cell.ch} << "): U+" << std::hex
                        << static_cast<unsigned>(seen) << " for U+" << static_cast<unsigned>(expected);
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
  // Fixed expectations that do not depend on the glyph table: the double corner 0xC9 comes out as
  // the single one, and the letter beside it stays a letter.
  EXPECT_EQ(emulator.cell(3, 10).ch, U'┌');
  EXPECT_EQ(emulator.cell(3, 11).ch, U'x');
}

INSTANTIATE_TEST_SUITE_P(Terminals, FrameWriterInTheCLocale, testing::Values("xterm-256color", "vt100"),
                         [](const auto& param_info) { return test_support::identifier(param_info.param); });

}  // namespace
}  // namespace term
