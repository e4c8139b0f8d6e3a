/*
 * Builds the opening text of the party report from the display line, converted from code page 437,
 * and the party's values.
 */
#include "reports/report_header.h"

#include <cstdint>

#include "platform/cp437.h"
#include "reports/formatted.h"

namespace reports {

std::string party_report_header_text(std::string_view display_line, const data::PartyValues& values) {
  // The total is worked out in 32 bits: 137 florins already pass 32767 pfennigs.
  const std::int32_t total = std::int32_t{values.florins} * 240 + std::int32_t{values.groschens} * 12 + values.pfennigs;
  // For 2 florins, 3 groschens and 4 pfennigs the total is 480 + 36 + 4 = 520.
  return platform::cp437_lines_to_utf8(display_line) + "\n" +
         formatted("   Fame: %d\nFlorins: %d   Groschens: %d   Pfennigs: %d   (total: %ld)\n Pstone: %d\n\n",
                   values.fame, values.florins, values.groschens, values.pfennigs, static_cast<long>(total),
                   values.stone_quality);
}

}  // namespace reports
