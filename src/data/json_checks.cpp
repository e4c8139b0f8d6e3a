#include "data/json_checks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/save_json.h"

namespace data {
namespace {

// A saved game's JSON nests four deep (the game, characters, a character,
// its equipment rows); anything much deeper is no saved game.
constexpr std::size_t kDeepest = 16;
// Its objects are keyed by names of fields or by places in a record of 554
// bytes: far fewer keys. More would cost time by the square of their number,
// here and in the ordered object that holds them.
constexpr std::size_t kMostKeys = 1024;

// Why the text is refused, carried out of the parser.
struct Refused {
  std::string message;
};

// Walks the text as the parser reads it, keeping the path to where it is.
class Checks {
 public:
  explicit Checks(std::string_view source) : source_(source) {}

  bool null() { return value(); }
  bool boolean(bool) { return value(); }
  bool number_integer(Json::number_integer_t) { return value(); }
  bool number_unsigned(Json::number_unsigned_t) { return value(); }
  bool number_float(Json::number_float_t, const Json::string_t& given) {
    // A whole number too large for 64 bits comes as a float.
    const bool whole = !given.empty() && std::all_of(given.begin() + (given[0] == '-' ? 1 : 0), given.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    if (whole) {
      throw Refused{path_here() + ": " + given + (given[0] == '-' ? " is less" : " is more") +
                    " than any number of a saved game"};
    }
    return value();
  }
  bool string(Json::string_t&) { return value(); }
  bool binary(Json::binary_t&) { return value(); }
  bool start_object(std::size_t) { return open(true); }
  bool start_array(std::size_t) { return open(false); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  // An object's keys are few: they are looked through, as the object that
  // holds the values looks through them too.
  bool key(Json::string_t& key) {
    Frame& frame = frames_.back();
    if (frame.keys.size() == kMostKeys) {
      const std::string path = path_of(frames_.size() - 1);
      throw Refused{(path.empty() ? std::string(source_) : path) + ": more keys than any saved game has"};
    }
    if (std::find(frame.keys.begin(), frame.keys.end(), key) != frame.keys.end()) {
      throw Refused{member(path_of(frames_.size() - 1), key) + ": given twice"};
    }
    frame.keys.push_back(key);
    frame.key = key;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  // An object or array being read; the paths are put into words only for
  // a refusal.
  struct Frame {
    bool object;
    std::vector<std::string> keys{};
    std::string key{};
    // In an array, the values read so far.
    std::size_t index = 0;
  };

  static std::string member(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
  }
  // The path of the object or array at `depth`, from the keys and places of
  // those around it.
  std::string path_of(std::size_t depth) const {
    std::string path;
    for (std::size_t i = 0; i < depth; ++i) {
      const Frame& outer = frames_[i];
      path = outer.object ? member(path, outer.key) : path + "[" + std::to_string(outer.index - 1) + "]";
    }
    return path;
  }
  // The path of the value about to be read.
  std::string path_here() const {
    if (frames_.empty()) return std::string(source_);
    const Frame& frame = frames_.back();
    const std::string path = path_of(frames_.size() - 1);
    if (frame.object) return member(path, frame.key);
    return path + "[" + std::to_string(frame.index) + "]";
  }
  bool value() {
    if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
    return true;
  }
  bool open(bool object) {
    if (frames_.size() == kDeepest) throw Refused{std::string(source_) + ": nested deeper than a saved game"};
    value();
    frames_.push_back({object});
    return true;
  }
  bool close() {
    frames_.pop_back();
    return true;
  }

  std::string_view source_;
  std::vector<Frame> frames_;
};

// The checks and the building of the values in one reading of the text:
// each value is checked before it is held.
class CheckedValues {
 public:
  CheckedValues(std::string_view source, Json& values) : checks_(source), values_(values) {}

  bool null() { return checks_.null() && values_.null(); }
  bool boolean(bool value) { return checks_.boolean(value) && values_.boolean(value); }
  bool number_integer(Json::number_integer_t value) {
    return checks_.number_integer(value) && values_.number_integer(value);
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    return checks_.number_unsigned(value) && values_.number_unsigned(value);
  }
  bool number_float(Json::number_float_t value, const Json::string_t& given) {
    return checks_.number_float(value, given) && values_.number_float(value, given);
  }
  bool string(Json::string_t& value) { return checks_.string(value) && values_.string(value); }
  bool binary(Json::binary_t& value) { return checks_.binary(value) && values_.binary(value); }
  bool start_object(std::size_t size) { return checks_.start_object(size) && values_.start_object(size); }
  bool start_array(std::size_t size) { return checks_.start_array(size) && values_.start_array(size); }
  bool end_object() { return checks_.end_object() && values_.end_object(); }
  bool end_array() { return checks_.end_array() && values_.end_array(); }
  bool key(Json::string_t& key) { return checks_.key(key) && values_.key(key); }
  // Throws the parser's own error, with its place in the text.
  bool parse_error(std::size_t position, const std::string& last_token, const nlohmann::detail::exception& error) {
    return values_.parse_error(position, last_token, error);
  }

 private:
  Checks checks_;
  nlohmann::detail::json_sax_dom_parser<Json> values_;
};

}  // namespace

platform::Done parse_checked_json(std::string_view text, std::string_view source, Json& values) {
  // The parser takes a NUL for the end of the text.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    return platform::Refusal{std::string(source) + ": a NUL byte at byte " + std::to_string(nul + 1) +
                             ": nothing may follow the document"};
  }
  CheckedValues checked(source, values);
  try {
    Json::sax_parse(text, &checked);
  } catch (const Refused& refused) {
    return platform::Refusal{refused.message};
  }
  return {};
}

}  // namespace data
