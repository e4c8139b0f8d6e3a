#include "data/game_write.h"

#include "platform/paths.h"

namespace data {

platform::Outcome<platform::BinaryFile> open_saved_game(const std::string& game_path) {
  return platform::BinaryFile::open(game_path, platform::FileMode::read_write);
}

platform::Done verify_before_write(platform::BinaryFile&, const std::string&) { return {}; }

platform::Done write_saved_game(Backups& backups, platform::BinaryFile& game_file, const std::string& game_path,
                                std::string_view doing, const platform::Outcome<platform::WriteBatch>& planned) {
  if (platform::Done verified = verify_before_write(game_file, game_path); !verified) return verified;
  if (platform::Done backed_up = backups.before_write(game_path); !backed_up) return backed_up;
  const platform::Done written = planned ? planned->write_into(game_file) : platform::Done(planned.refusal());
  if (written) return {};
  return write_refusal(game_path, doing, written.refusal());
}

platform::Refusal write_refusal(const std::string& game_path, std::string_view doing, const platform::Refusal& why) {
  const std::string file_name = platform::file_name_of(game_path);
  if (why.left_in_part) return {file_name + " is changed in part: " + why.message, why.error_number, true};
  return {"Could not " + std::string(doing) + " to " + file_name + ": " + why.message, why.error_number};
}

}  // namespace data
