// Stands in for the game in the end-to-end tests: writes into a saved game
// as the game does while the editor runs beside it.
//
//   stand-in-game in-place FILE OFFSET=BYTE...   writes the bytes into FILE
//   stand-in-game rename FILE OFFSET=BYTE...     writes FILE with the bytes
//                                                changed as FILE.new, then
//                                                renames that over FILE
//   stand-in-game delete FILE
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Change {
  long offset;
  int byte;
};

int fail(const std::string& why) {
  std::fprintf(stderr, "stand-in-game: %s\n", why.c_str());
  return 2;
}

bool read_whole(const std::string& path, std::vector<unsigned char>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  int c = 0;
  while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<unsigned char>(c));
  return std::fclose(file) == 0;
}

bool write_whole(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && whole;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return fail("usage: stand-in-game in-place|rename|delete FILE [OFFSET=BYTE...]");
  const std::string how = argv[1];
  const std::string path = argv[2];
  std::vector<Change> changes;
  for (int i = 3; i < argc; ++i) {
    char* rest = nullptr;
    const long offset = std::strtol(argv[i], &rest, 10);
    if (*rest != '=') return fail(std::string("not OFFSET=BYTE: ") + argv[i]);
    changes.push_back({offset, static_cast<int>(std::strtol(rest + 1, nullptr, 10))});
  }
  if (how == "delete") return std::remove(path.c_str()) == 0 ? 0 : fail("cannot remove " + path);
  if (how == "in-place") {
    std::FILE* file = std::fopen(path.c_str(), "r+b");
    if (file == nullptr) return fail("cannot open " + path);
    for (const Change& change : changes) {
      std::fseek(file, change.offset, SEEK_SET);
      std::fputc(change.byte, file);
    }
    return std::fclose(file) == 0 ? 0 : fail("cannot write " + path);
  }
  if (how == "rename") {
    std::vector<unsigned char> bytes;
    if (!read_whole(path, bytes)) return fail("cannot read " + path);
    for (const Change& change : changes) {
      if (change.offset < 0 || static_cast<std::size_t>(change.offset) >= bytes.size()) return fail("offset past the end");
      bytes[static_cast<std::size_t>(change.offset)] = static_cast<unsigned char>(change.byte);
    }
    const std::string fresh = path + ".new";
    if (!write_whole(fresh, bytes)) return fail("cannot write " + fresh);
    return std::rename(fresh.c_str(), path.c_str()) == 0 ? 0 : fail("cannot rename over " + path);
  }
  return fail("unknown way of writing: " + how);
}
