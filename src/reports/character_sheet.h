#pragma once

#include <string>

#include "data/catalogue.h"
#include "data/edit_buffers.h"

// The printed form of one character, shared by the file, the printer and the
// party report.
namespace reports {

// The whole sheet of the character in `buffers`, as UTF-8 with "\n" line
// ends: header, the seven attribute and skill lines, and the table of
// equipment, known saints and known formulae, then two empty lines.
std::string character_sheet_text(const data::EditBuffers& buffers, const data::Catalogue& catalogue);

// " Printing NICKNAME ", code page 437, for the banner shown while the sheet
// is written.
std::string printing_banner_line(const data::EditBuffers& buffers);

}  // namespace reports
