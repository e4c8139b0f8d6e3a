#include "data/save_recovery.h"

#include "platform/journal_recovery.h"

namespace data {
namespace {

std::string message_for(const platform::JournalFound& found) {
  const std::string& game = found.file_name;
  switch (found.kind) {
    case platform::JournalFound::Kind::rolled_back:
      return game + " is back as it was before its last save, which was cut short.";
    case platform::JournalFound::Kind::damaged:
      return found.journal_name + " is damaged - " + game + " is left as it is.";
    case platform::JournalFound::Kind::foreign:
      return found.journal_name + " does not fit " + game + " - both are left as they are.";
    case platform::JournalFound::Kind::failed: break;
  }
  return "Could not put " + game + " back as before its last save: " + found.failure;
}

}  // namespace

std::vector<std::string> recover_interrupted_saves(const std::string& saves_dir,
                                                   const std::vector<std::string>& journal_names,
                                                   const platform::FileSystemCalls& calls) {
  std::vector<std::string> messages;
  for (const platform::JournalFound& found : platform::recover_journals(saves_dir, journal_names, calls)) {
    messages.push_back(message_for(found));
  }
  return messages;
}

}  // namespace data
