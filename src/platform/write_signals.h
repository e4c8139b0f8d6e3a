#pragma once

namespace platform {

// Makes a write into a pipe nobody reads, or past the file-size limit, fail
// with EPIPE or EFBIG instead of ending the process, so that every write
// path can name the file and the reason and the terminal is given back.
// For the whole process: called once, first thing in main.
void ignore_write_signals();

}  // namespace platform
