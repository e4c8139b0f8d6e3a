#pragma once

#include <optional>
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

// The same differences, each as where it lies and what changed: the line
// "slot 0 Konrad Weber: Str 11 -> 14" is the place "slot 0", the name
// "Konrad Weber" and the change "Str 11 -> 14". Only the lines of the file's
// length have no place; only those of a slot have a name.
struct SaveDifference {
  std::string place;
  std::optional<std::string> name;
  std::string change;
};
std::vector<SaveDifference> differences_of_saves(const DecodedSave& before, const DecodedSave& after,
                                                 const Catalogue& catalogue);
// Its line, as save_differences gives it.
std::string difference_line(const SaveDifference& difference);
// All of them on one line, each place named once and without names:
// "slot 0 Str 11 -> 14, Age 30 -> 31; party florins 100 -> 356". Empty when
// there are none.
std::string differences_in_short(const std::vector<SaveDifference>& differences);

}  // namespace data
