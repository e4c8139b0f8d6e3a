#include "term/frame_writer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace term {
namespace {

static_assert(sizeof(Cell) == 2 && sizeof(ScreenImage) == 2 * screen_rows * screen_cols,
              "rows are compared as bytes");

// Rewriting this many unchanged cells costs fewer bytes than moving the
// cursor over them.
constexpr int longest_gap_rewritten = 3;

bool only_colours(const CellStyle& style) { return !style.bold && !style.reverse && !style.underline; }

bool same_row(const ScreenImage& a, int a_row, const ScreenImage& b, int b_row) {
  return std::memcmp(a[a_row].data(), b[b_row].data(), sizeof a[a_row]) == 0;
}

bool same_row(const ScreenImage& a, const ScreenImage& b, int row) { return same_row(a, row, b, row); }


// The first cell from col on that differs, four cells at a time while they
// are equal.
int next_change(const std::array<Cell, screen_cols>& now, const std::array<Cell, screen_cols>& before, int col) {
  constexpr int block = 4;
  while (col + block <= screen_cols && std::memcmp(&now[col], &before[col], block * sizeof(Cell)) == 0) col += block;
  while (col < screen_cols && now[col] == before[col]) ++col;
  return col;
}

// The glyphs gathered and appended at once.
void append_glyphs(const GlyphTable& glyphs, const std::array<Cell, screen_cols>& cells, int from, int to,
                   std::string& out) {
  // Room for the widest glyphs, and for the length byte the last one copies.
  std::array<char, screen_cols * GlyphTable::Glyph::room + 1> gathered;
  char* end = gathered.data();
  for (int c = from; c < to; ++c) {
    const GlyphTable::Glyph& glyph = glyphs.glyph(cells[static_cast<std::size_t>(c)].ch);
    std::memcpy(end, &glyph, sizeof glyph);
    end += glyph.length;
  }
  out.append(gathered.data(), end);
}

}  // namespace

FrameWriter::ChangedRows FrameWriter::changed_rows(const ScreenImage& now, const ScreenImage& before) {
  ChangedRows changed;
  for (int row = 0; row < screen_rows; ++row) {
    if (!same_row(now, before, row)) changed.rows[static_cast<std::size_t>(changed.count++)] = row;
  }
  return changed;
}

FrameWriter::FrameWriter(TerminalControls controls, GlyphTable glyphs)
    : controls_(std::move(controls)), glyphs_(std::move(glyphs)) {}

void FrameWriter::replace_controls(TerminalControls controls) {
  controls_ = std::move(controls);
  looks_.clear();
  look_number_.fill(0);
  forget_attribute();
  invalidate();
}

FrameWriter::Look& FrameWriter::first_look(std::uint8_t attr) {
  looks_.push_back(Look{map_attribute(attr, controls_.kind), {}, false});
  look_number_[attr] = static_cast<std::uint16_t>(looks_.size());
  return looks_.back();
}

void FrameWriter::write_screen(const ScreenImage& image, const CursorState& cursor, const Placement& placement,
                               const TerminalSize& size, std::string& out) {
  size_ = size;
  if (whole_ || placement != shown_placement_) {
    reversed_ = reversed_cell_for(cursor);
    // Cleared in the terminal's own colours, so that what lies around a
    // centred screen is blank.
    out += controls_.plain;
    forget_attribute();
    out += controls_.clear_screen;
    if (glyphs_.uses_alternate_set()) out += controls_.alternate_enable;
    shown_placement_ = placement;
    for (int row = 0; row < screen_rows; ++row) write_run(image, row, 0, screen_cols, out);
    shown_ = image;
  } else {
    mark_cursor_cell(image, cursor);
    ChangedRows changed = changed_rows(image, shown_);
    // A cell in reverse would move with the band.
    if (!reversed_ && scroll_moved_band(image, changed, out)) changed = changed_rows(image, shown_);
    for (int i = 0; i < changed.count; ++i) {
      const int row = changed.rows[static_cast<std::size_t>(i)];
      const auto& now = image[row];
      const auto& before = shown_[row];
      for (int col = next_change(now, before, 0); col < screen_cols; col = next_change(now, before, col)) {
        int last_changed = col;
        for (int c = col + 1; c < screen_cols && c - last_changed <= longest_gap_rewritten + 1; ++c) {
          if (now[c] != before[c]) last_changed = c;
        }
        write_run(image, row, col, last_changed + 1, out);
        col = last_changed + 1;
      }
      shown_[row] = now;
    }
  }
  whole_ = false;
  if (cursor.shape == CursorShape::hidden) {
    hide_cursor(out);
  } else {
    show_cursor(cursor, out);
  }
}

// A band of rows that moved a line up or down, as the rows of a list do when
// it scrolls, is moved on the terminal too; only the line it uncovers and
// the rows that really changed are written then.
bool FrameWriter::scroll_moved_band(const ScreenImage& image, const ChangedRows& changed, std::string& out) {
  constexpr int shortest_band = 3;
  if (!controls_.scroll_region.present() || controls_.scroll_up.empty() || controls_.scroll_down.empty()) return false;
  if (changed.count < shortest_band) return false;
  // shift 1: each row of the band shows what the row below it showed.
  for (const int shift : {1, -1}) {
    int moved_rows = 0;
    for (int i = 0; i < changed.count; ++i) {
      const int from = changed.rows[static_cast<std::size_t>(i)] + shift;
      moved_rows += from >= 0 && from < screen_rows && same_row(image, from - shift, shown_, from) ? 1 : 0;
    }
    if (moved_rows < shortest_band) continue;
    int band_first = 0, band_length = 0;
    for (int row = std::max(0, -shift); row < screen_rows;) {
      int length = 0, moved = 0;
      while (row + length + shift >= 0 && row + length + shift < screen_rows &&
             same_row(image, row + length, shown_, row + length + shift)) {
        moved += same_row(image, shown_, row + length) ? 0 : 1;
        ++length;
      }
      if (moved >= shortest_band && length > band_length) {
        band_first = row;
        band_length = length;
      }
      row += length + 1;
    }
    if (band_length == 0) continue;
    // The lines of the region: the band and the line it moves into.
    const int first_line = shift > 0 ? band_first : band_first - 1;
    const int last_line = shift > 0 ? band_first + band_length : band_first + band_length - 1;
    const int uncovered = shift > 0 ? last_line : first_line;
    const int top = shown_placement_.top;
    // The uncovered line takes the current background on some terminals.
    out += controls_.plain;
    forget_attribute();
    controls_.scroll_region.append(out, top + first_line, top + last_line);
    controls_.cursor_address.append(out, top + uncovered, 0);
    out += shift > 0 ? controls_.scroll_up : controls_.scroll_down;
    controls_.scroll_region.append(out, 0, size_.lines - 1);
    if (shift > 0) {
      std::copy(shown_.begin() + first_line + 1, shown_.begin() + last_line + 1, shown_.begin() + first_line);
    } else {
      std::copy_backward(shown_.begin() + first_line, shown_.begin() + last_line, shown_.begin() + last_line + 1);
    }
    write_run(image, uncovered, 0, screen_cols, out);
    shown_[uncovered] = image[uncovered];
    return true;
  }
  return false;
}

void FrameWriter::write_run(const ScreenImage& image, int row, int from, int to, std::string& out) {
  const int line = shown_placement_.top + row;
  controls_.cursor_address.append(out, line, shown_placement_.left + from);
  const bool ends_in_last_cell = controls_.last_cell_scrolls && line == size_.lines - 1 &&
                                 shown_placement_.left + to == size_.cols;
  if (!ends_in_last_cell) {
    write_row_cells(row, image[row], from, to, out);
    return;
  }
  write_row_cells(row, image[row], from, to - 1, out);
  // Without a way to turn the margins off the last cell stays as it is:
  // writing it would scroll the whole screen up a line.
  if (controls_.margins_off.empty()) return;
  out += controls_.margins_off;
  write_row_cells(row, image[row], to - 1, to, out);
  out += controls_.margins_on;
}

void FrameWriter::write_row_cells(int row, const std::array<Cell, screen_cols>& cells, int from, int to,
                                  std::string& out) {
  if (!reversed_ || reversed_->row != row || reversed_->col < from || reversed_->col >= to) {
    write_cells(cells, from, to, out);
    return;
  }
  const int col = reversed_->col;
  write_cells(cells, from, col, out);
  write_reversed_cell(cells, col, out);
  write_cells(cells, col + 1, to, out);
}

// Cells of one attribute at a time.
void FrameWriter::write_cells(const std::array<Cell, screen_cols>& cells, int from, int to, std::string& out) {
  int col = from;
  while (col < to) {
    const std::uint8_t attr = cells[static_cast<std::size_t>(col)].attr;
    set_attribute(attr, out);
    const int start = col;
    while (col < to && cells[static_cast<std::size_t>(col)].attr == attr) ++col;
    write_glyphs(cells, start, col, out);
  }
}

void FrameWriter::write_glyphs(const std::array<Cell, screen_cols>& cells, int from, int to, std::string& out) {
  if (look(attribute_).style.hidden) {
    out.append(static_cast<std::size_t>(to - from), ' ');
  } else if (glyphs_.uses_alternate_set()) {
    write_switching_glyphs(cells, from, to, out);
  } else {
    append_glyphs(glyphs_, cells, from, to, out);
  }
}

// Its attribute and reverse video on top, which the next cell's attribute
// does not expect.
void FrameWriter::write_reversed_cell(const std::array<Cell, screen_cols>& cells, int col, std::string& out) {
  const std::uint8_t attr = cells[static_cast<std::size_t>(col)].attr;
  out += attribute_text(attr);
  out += controls_.reverse;
  attribute_ = attr;
  write_glyphs(cells, col, col + 1, out);
  forget_attribute();
}

std::optional<FrameWriter::CellPlace> FrameWriter::reversed_cell_for(const CursorState& cursor) const {
  if (!controls_.reverse_cursor_cell || cursor.shape == CursorShape::hidden) return std::nullopt;
  return CellPlace{cursor.row, cursor.col};
}

// The cells the reversal leaves and takes count as changed, so that the
// frame writes them again with the rest.
void FrameWriter::mark_cursor_cell(const ScreenImage& image, const CursorState& cursor) {
  const std::optional<CellPlace> wanted = reversed_cell_for(cursor);
  if (wanted == reversed_) return;
  for (const std::optional<CellPlace>& place : {reversed_, wanted}) {
    if (!place) continue;
    Cell& shown = shown_[place->row][place->col];
    shown.ch = static_cast<std::uint8_t>(image[place->row][place->col].ch ^ 1);
  }
  reversed_ = wanted;
}

// Each run of line-drawing glyphs between the switch to the alternate set
// and the switch back: no attribute change or cursor move meets the
// alternate set on, as some terminals' sgr0 turns it off by the way.
void FrameWriter::write_switching_glyphs(const std::array<Cell, screen_cols>& cells, int from, int to,
                                         std::string& out) const {
  int col = from;
  while (col < to) {
    const bool alternate = glyphs_.alternate(cells[static_cast<std::size_t>(col)].ch);
    const int start = col;
    while (col < to && glyphs_.alternate(cells[static_cast<std::size_t>(col)].ch) == alternate) ++col;
    if (alternate) out += controls_.alternate_on;
    append_glyphs(glyphs_, cells, start, col, out);
    if (alternate) out += controls_.alternate_off;
  }
}

void FrameWriter::set_attribute(std::uint8_t attr, std::string& out) {
  if (attribute_known_ && attr == attribute_) return;
  const CellStyle now = look(attr).style;
  if (attribute_known_ && only_colours(now) && only_colours(look(attribute_).style)) {
    const CellStyle before = look(attribute_).style;
    if (now.foreground != before.foreground) out += controls_.colours.foreground(now.foreground);
    if (now.background != before.background) out += controls_.colours.background(now.background);
  } else {
    out += attribute_text(attr);
  }
  attribute_ = attr;
  attribute_known_ = true;
}

// Everything from plain, so that it holds whatever the terminal showed before.
const std::string& FrameWriter::attribute_text(std::uint8_t attr) {
  Look& made = look(attr);
  std::string& text = made.text;
  if (made.text_made) return text;
  const CellStyle& style = made.style;
  text = controls_.plain;
  if (style.bold) text += controls_.bold;
  if (style.reverse) text += controls_.reverse;
  if (style.underline) text += controls_.underline;
  if (style.foreground != CellStyle::no_colour) text += controls_.colours.foreground(style.foreground);
  if (style.background != CellStyle::no_colour) text += controls_.colours.background(style.background);
  made.text_made = true;
  return text;
}

void FrameWriter::show_cursor(const CursorState& cursor, std::string& out) {
  controls_.cursor_address.append(out, shown_placement_.top + cursor.row, shown_placement_.left + cursor.col);
  // Insert typing gets the very visible cursor where the terminal has one.
  const CursorLook look =
      cursor.shape == CursorShape::insert && !controls_.strong_cursor.empty() ? CursorLook::strong : CursorLook::normal;
  if (look == cursor_look_) return;
  out += look == CursorLook::strong ? controls_.strong_cursor : controls_.show_cursor;
  cursor_look_ = look;
}

void FrameWriter::hide_cursor(std::string& out) {
  if (cursor_look_ == CursorLook::hidden) return;
  out += controls_.hide_cursor;
  cursor_look_ = CursorLook::hidden;
}

void FrameWriter::write_notice(const std::vector<std::string>& notice, const TerminalSize& size, std::string& out) {
  size_ = size;
  out += controls_.plain;
  forget_attribute();
  out += controls_.clear_screen;
  const int top = std::max(0, (size.lines - static_cast<int>(notice.size())) / 2);
  for (std::size_t i = 0; i < notice.size(); ++i) {
    const int left = std::max(0, (size.cols - static_cast<int>(notice[i].size())) / 2);
    controls_.cursor_address.append(out, top + static_cast<int>(i), left);
    out += notice[i];
  }
  hide_cursor(out);
  invalidate();
}

void FrameWriter::write_hand_back(std::string& out) {
  out += controls_.plain;
  forget_attribute();
  if (cursor_look_ != CursorLook::normal) out += controls_.show_cursor;
  cursor_look_ = CursorLook::normal;
}

}  // namespace term
