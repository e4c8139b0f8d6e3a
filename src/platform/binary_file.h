#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/file_identity.h"
#include "platform/file_system_calls.h"
#include "platform/outcome.h"

namespace platform {

enum class FileMode {
  read_only,   // "rb"
  read_write,  // "r+b": the file must exist and is neither created nor truncated
};

// A regular file read and written at absolute offsets. A write never reaches
// the end of the file, so a saved game is never extended; nothing here
// truncates it. Closed by the destructor.
class BinaryFile {
 public:
  // Refuses directories and other non-regular files, so that a name typed by
  // the user cannot open something that is not a file. A refusal holds the
  // open_error_text for the path and the error number, for a message that
  // names the file otherwise.
  static Outcome<BinaryFile> open(const std::string& path, FileMode mode);
  // The same for the entry `name` of the open directory `directory`, never
  // through a symbolic link (refused with ELOOP).
  static Outcome<BinaryFile> open_at(int directory, const std::string& name, FileMode mode);

  BinaryFile(BinaryFile&& other) noexcept;
  BinaryFile& operator=(BinaryFile&& other) noexcept;
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;
  ~BinaryFile();

  // The number of bytes that came back; fewer than asked for at the end of
  // the file or on an error.
  std::size_t read_at(std::uint64_t offset, std::span<std::uint8_t> bytes);
  // Reads the whole span, or is refused with the system's text and error
  // number, or "the file ends before byte N" when it is too short.
  Done read_whole_at(std::uint64_t offset, std::span<std::uint8_t> bytes);

  // Writes all of `bytes` in one call at `offset`, or leaves the file as it
  // was: refused when the bytes would reach beyond the last byte of the
  // file, failed when the system refuses the write, and when it takes only
  // part of them (a full disk) that part is put back as it was. A refusal's
  // message is the system's text for the error, or what else kept the bytes
  // out, to follow a message's "file: ". The write goes through `calls`.
  Done write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes,
                const FileSystemCalls& calls = system_file_calls());

  // fdatasync through `calls`; refused with the system's text and errno.
  Done sync_data(const FileSystemCalls& calls = system_file_calls());

  Outcome<FileIdentity> identity() const;

  // Opened for writing too.
  bool writable() const { return writable_; }

  std::uint64_t size() const;

  // True when both are open on one file, whatever names or links led to it.
  bool same_file_as(const BinaryFile& other) const;

 private:
  BinaryFile(int descriptor, bool writable) : descriptor_(descriptor), writable_(writable) {}
  static Outcome<BinaryFile> opened(int descriptor, const std::string& path, FileMode mode);
  int descriptor_;
  bool writable_;
};

}  // namespace platform
