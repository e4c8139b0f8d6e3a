#include "data/json_checks.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/save_json.h"

namespace data {
namespace {

// A saved game's JSON nests four deep (the game, characters, a character,
// its equipment rows); anything much deeper is no saved game.
constexpr std::size_t kDeepest = 16;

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
  bool key(Json::string_t& key) {
    Frame& frame = frames_.back();
    if (!frame.keys.insert(key).second) throw Refused{member(frame.path, key) + ": given twice"};
    frame.key = key;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  struct Frame {
    bool object;
    std::string path;
    std::set<std::string> keys{};
    std::string key{};
    std::size_t index = 0;
  };

  static std::string member(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
  }
  // The path of the value about to be read.
  std::string path_here() const {
    if (frames_.empty()) return std::string(source_);
    const Frame& frame = frames_.back();
    if (frame.object) return member(frame.path, frame.key);
    return frame.path + "[" + std::to_string(frame.index) + "]";
  }
  bool value() {
    if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
    return true;
  }
  bool open(bool object) {
    if (frames_.size() == kDeepest) throw Refused{std::string(source_) + ": nested deeper than a saved game"};
    const std::string path = frames_.empty() ? std::string() : path_here();
    value();
    frames_.push_back({object, path});
    return true;
  }
  bool close() {
    frames_.pop_back();
    return true;
  }

  std::string_view source_;
  std::vector<Frame> frames_;
};

}  // namespace

platform::Done check_json_text(std::string_view text, std::string_view source) {
  // The parser takes a NUL for the end of the text.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    return platform::Refusal{std::string(source) + ": a NUL byte at byte " + std::to_string(nul + 1) +
                             ": nothing may follow the document"};
  }
  Checks checks(source);
  try {
    Json::sax_parse(text, &checks);
  } catch (const Refused& refused) {
    return platform::Refusal{refused.message};
  }
  return {};
}

}  // namespace data
