#pragma once

namespace term {

// Makes the terminfo entry of a terminal type current for as long as the
// object lives, as newterm does in the program, without a terminal.
class TerminfoEntry {
 public:
  explicit TerminfoEntry(const char* name);
  ~TerminfoEntry();
  TerminfoEntry(const TerminfoEntry&) = delete;
  TerminfoEntry& operator=(const TerminfoEntry&) = delete;

  bool ok() const { return ok_; }

 private:
  int null_fd_;
  bool ok_ = false;
};

}  // namespace term
