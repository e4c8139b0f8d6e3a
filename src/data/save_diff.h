#pragma once

#include <string>
#include <vector>

#include "data/catalogue.h"
#include "data/save_fields.h"

namespace data {

// The differences of two saved games, from `before` to `after`, one line
// each in the words of the editor's screens, UTF-8:
//   party: florins 100 -> 356
//   slot 0 Konrad Weber: Str 11 -> 14
//   slot 0 Konrad Weber: + Fenwick Arrows x11
//   slot 0 Konrad Weber: knows St. Alpha
//   slot 0 Konrad Weber: old equipment entries past the count cleared, 324 bytes
//   slot 0 Konrad Weber: 3 other bytes differ
// Bytes that a save of a record writes anew, though no field shows them,
// are named by what the save did to them where `after` holds them as a
// save writes them; the other bytes that no field interprets are counted
// per record (and for the header and what follows the records). No lines
// when the files are equal byte for byte.
std::vector<std::string> save_differences(const DecodedSave& before, const DecodedSave& after,
                                          const Catalogue& catalogue);

}  // namespace data
