#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "term/attribute_mapping.h"
#include "term/glyph_table.h"
#include "term/screen_image.h"
#include "term/screen_placement.h"
#include "term/terminal_controls.h"

namespace term {

struct TerminalSize {
  int lines = 0;
  int cols = 0;
};

// Turns frames into the bytes that make the terminal show them. It keeps a
// copy of what the terminal shows and writes only the runs of cells that
// changed, so that a key that changes one field costs a few dozen bytes. The
// first frame, a frame at another place and the first after invalidate()
// or a notice are written whole.
class FrameWriter {
 public:
  FrameWriter(TerminalControls controls, GlyphTable glyphs);

  void write_screen(const ScreenImage& image, const CursorState& cursor, const Placement& placement,
                    const TerminalSize& size, std::string& out);
  // Centred lines of plain text on an otherwise blank terminal, no cursor.
  void write_notice(const std::vector<std::string>& notice, const TerminalSize& size, std::string& out);
  // Plain attributes and a visible cursor, for giving the terminal back.
  void write_hand_back(std::string& out);

  // The terminal's screen, and whether its cursor shows, are no longer known
  // to be what was written.
  void invalidate() {
    whole_ = true;
    cursor_look_ = CursorLook::unknown;
    reversed_.reset();
  }
  // Other controls for the same terminal, such as those without colour; the
  // next frame is written whole.
  void replace_controls(TerminalControls controls);

  const TerminalControls& controls() const { return controls_; }

 private:
  enum class CursorLook { unknown, hidden, normal, strong };

  struct CellPlace {
    int row = 0;
    int col = 0;
    friend bool operator==(const CellPlace&, const CellPlace&) = default;
  };

  struct ChangedRows {
    std::array<int, screen_rows> rows{};
    int count = 0;
  };
  static ChangedRows changed_rows(const ScreenImage& now, const ScreenImage& before);
  // true when it scrolled a band.
  bool scroll_moved_band(const ScreenImage& image, const ChangedRows& changed, std::string& out);
  void write_run(const ScreenImage& image, int row, int from, int to, std::string& out);
  // The cells of a row, the one shown in reverse among them.
  void write_row_cells(int row, const std::array<Cell, screen_cols>& cells, int from, int to, std::string& out);
  void write_cells(const std::array<Cell, screen_cols>& cells, int from, int to, std::string& out);
  // Cells of the attribute that is set.
  void write_glyphs(const std::array<Cell, screen_cols>& cells, int from, int to, std::string& out);
  void write_reversed_cell(const std::array<Cell, screen_cols>& cells, int col, std::string& out);
  // Where the terminal needs it so, the cell under the cursor is to be
  // written in reverse, and the one it was on before as it is.
  void mark_cursor_cell(const ScreenImage& image, const CursorState& cursor);
  std::optional<CellPlace> reversed_cell_for(const CursorState& cursor) const;
  void write_switching_glyphs(const std::array<Cell, screen_cols>& cells, int from, int to, std::string& out) const;
  void set_attribute(std::uint8_t attr, std::string& out);
  const std::string& attribute_text(std::uint8_t attr);
  // The look of an attribute, mapped when first drawn.
  struct Look {
    CellStyle style;
    // Everything from plain; made when first sent.
    std::string text;
    bool text_made = false;
  };
  // The reference holds until another attribute is first drawn.
  Look& look(std::uint8_t attr) {
    const std::uint16_t number = look_number_[attr];
    return number != 0 ? looks_[number - 1u] : first_look(attr);
  }
  Look& first_look(std::uint8_t attr);
  void forget_attribute() { attribute_known_ = false; }
  void show_cursor(const CursorState& cursor, std::string& out);
  void hide_cursor(std::string& out);

  TerminalControls controls_;
  GlyphTable glyphs_;
  // A session draws a handful of the 256 attributes: looks_ holds those,
  // and look_number_[attr] is one more than the place of attr's there (0
  // for one not drawn yet).
  std::array<std::uint16_t, 256> look_number_{};
  std::vector<Look> looks_;
  ScreenImage shown_{};
  Placement shown_placement_{};
  TerminalSize size_{};
  bool whole_ = true;
  bool attribute_known_ = false;
  std::uint8_t attribute_ = 0;
  CursorLook cursor_look_ = CursorLook::unknown;
  // The cell the terminal shows in reverse for the cursor (see
  // TerminalControls::reverse_cursor_cell); shown_ holds it as it is.
  std::optional<CellPlace> reversed_;
};

}  // namespace term
