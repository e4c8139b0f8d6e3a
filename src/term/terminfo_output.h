#pragma once

#include <string>

namespace term {

// Reads the terminfo entry ncurses has made current (newterm or setupterm).

// The capabilities the frame writer uses, by their terminfo names, read
// straight from the entry (tigetstr would look each name up in a table).
// nullptr for a string the entry lacks.
struct Capabilities {
  const char* cup;
  const char* csr;
  const char* ind;
  const char* ri;
  const char* clear;
  const char* sgr0;
  const char* op;
  const char* bold;
  const char* rev;
  const char* smul;
  const char* civis;
  const char* cnorm;
  const char* cvvis;
  const char* rmam;
  const char* smam;
  const char* smcup;
  const char* rmcup;
  const char* setaf;
  const char* setab;
  const char* setf;
  const char* setb;
  const char* acsc;
  const char* smacs;
  const char* rmacs;
  const char* enacs;
  int colors;  // -1 when absent
  bool am;
  bool xenl;
};

Capabilities current_capabilities();

// The bytes tputs sends for a capability value, padding included; empty for
// nullptr.
std::string tputs_bytes(const char* value);

// The same for a parametrised capability (tparm first); empty for nullptr.
std::string tparm_bytes(const char* format, int first, int second = 0);

}  // namespace term
