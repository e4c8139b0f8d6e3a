#pragma once

#include <string>

#include "platform/file_system_calls.h"
#include "platform/intent_journal.h"
#include "platform/outcome.h"

namespace platform {

// The journal of one batch of writes into the file at `file_path`, on disk
// beside it: written whole under its unfinished name, synced, renamed into
// place and the directory synced, so that the journal's name only ever
// names a whole journal. Destroying it leaves the journal where it is (as a
// crash would); remove() ends it.
class JournalOnDisk {
 public:
  // Refused, with nothing left behind where it could be helped, when the
  // journal cannot be made (the message is the system's text for why), or
  // when one is already there: that one is another batch's and is never
  // replaced (error_number journal_in_the_way, the message its name).
  static Outcome<JournalOnDisk> write(const std::string& file_path, const IntentJournal& journal,
                                      const FileSystemCalls& calls);

  JournalOnDisk(JournalOnDisk&& other) noexcept;
  JournalOnDisk& operator=(JournalOnDisk&&) = delete;
  JournalOnDisk(const JournalOnDisk&) = delete;
  JournalOnDisk& operator=(const JournalOnDisk&) = delete;
  ~JournalOnDisk();

  // Removes the journal and syncs the directory: 0, or the error number.
  int remove();

 private:
  JournalOnDisk(int directory, std::string name, const FileSystemCalls& calls)
      : directory_(directory), name_(std::move(name)), calls_(&calls) {}
  int directory_;
  std::string name_;
  const FileSystemCalls* calls_;
};

// The directory that holds `file_path`, opened for syncing and for the
// *at calls: a descriptor, or the errno of the failure.
Outcome<int> open_directory_of(const std::string& file_path);

}  // namespace platform
