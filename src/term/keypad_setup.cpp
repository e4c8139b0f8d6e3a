#include "term/keypad_setup.h"

#include <curses.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "term/mouse_reports.h"
#include "term/rxvt_conventions.h"

namespace term {
namespace {

struct RawSequence {
  const char* sequence;
  int code;
};

// Bound only where the terminfo entry has nothing for the sequence already.
const RawSequence kCommonSequences[] = {
    {"\033OP", KEY_F(1)},   {"\033OQ", KEY_F(2)},    {"\033OR", KEY_F(3)},   {"\033OS", KEY_F(4)},
    {"\033[11~", KEY_F(1)}, {"\033[12~", KEY_F(2)},  {"\033[13~", KEY_F(3)}, {"\033[14~", KEY_F(4)},
    {"\033[15~", KEY_F(5)}, {"\033[17~", KEY_F(6)},  {"\033[18~", KEY_F(7)}, {"\033[19~", KEY_F(8)},
    {"\033[20~", KEY_F(9)}, {"\033[21~", KEY_F(10)}, {"\033[1~", KEY_HOME},  {"\033[H", KEY_HOME},
    {"\033OH", KEY_HOME},   {"\033[7~", KEY_HOME},   {"\033[4~", KEY_END},   {"\033[F", KEY_END},
    {"\033OF", KEY_END},    {"\033[8~", KEY_END},    {"\033[2~", KEY_IC},    {"\033[3~", KEY_DC},
    {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE},  {"\033[Z", KEY_BTAB},   {"\033[A", KEY_UP},
    {"\033[B", KEY_DOWN},   {"\033[C", KEY_RIGHT},   {"\033[D", KEY_LEFT},   {"\033OA", KEY_UP},
    {"\033OB", KEY_DOWN},   {"\033OC", KEY_RIGHT},   {"\033OD", KEY_LEFT},
};

// What xterm sends for Shift-F1 to Shift-F10; bound, where free, to the
// codes the entry's own shifted keys arrive as.
const char* const kXtermShiftedF[] = {"\033[1;2P",  "\033[1;2Q",  "\033[1;2R",  "\033[1;2S",  "\033[15;2~",
                                      "\033[17;2~", "\033[18;2~", "\033[19;2~", "\033[20;2~", "\033[21;2~"};

const char* const kCtrlHomeSequences[] = {"\033[1;5H", "\033[7^"};
const char* const kCtrlEndSequences[] = {"\033[1;5F", "\033[8^"};

bool is_string_capability(const char* value) { return value != nullptr && value != reinterpret_cast<char*>(-1); }

// A code no key of this screen has yet, from `first` on: the codes above
// KEY_MAX are handed out at run time, first to the extended names of the
// terminfo entry.
int unused_key_code(int first = KEY_MAX + 1) {
  int code = first;
  while (char* bound = keybound(code, 0)) {
    free(bound);
    ++code;
  }
  return code;
}

void bind_if_free(const char* sequence, int code) {
  if (key_defined(sequence) == 0) define_key(sequence, code);
}

// The code of a key the entry names, 0 when it does not.
int named_key_code(const char* name) {
  const char* value = name != nullptr ? tigetstr(name) : nullptr;
  return is_string_capability(value) ? std::max(key_defined(value), 0) : 0;
}

// The code of an extended key name such as kHOM5, else of the entry's other
// name for the same key (st names Ctrl-End's ESC [ 1 ; 5 F only as ked, the
// key that clears to the end of the screen), else one of our own bound to
// the raw sequences.
int modified_key_code(const char* extended_name, const char* other_name, const char* const (&sequences)[2]) {
  int code = named_key_code(extended_name);
  if (code == 0) code = named_key_code(other_name);
  if (code == 0) code = unused_key_code();
  for (const char* sequence : sequences) bind_if_free(sequence, code);
  return code;
}

// Curses' own mouse (kmous) is never set up, so a start it names would
// come as KEY_MOUSE with the report's bytes left as typed characters: the
// start gets a code of ours, the first free from `first` on, and the report
// is read by us.
int mouse_report_code(std::string_view start, int first) {
  const std::string sequence(start);
  define_key(sequence.c_str(), 0);
  const int code = unused_key_code(first);
  define_key(sequence.c_str(), code);
  return code;
}

}  // namespace

KeyCodes set_up_keypad(bool mouse) {
  for (const auto& raw : kCommonSequences) bind_if_free(raw.sequence, raw.code);
  KeyCodes codes;
  if (follows_rxvt_conventions()) codes.first_shift_f = 11;
  for (int n = 0; n < 10; ++n) bind_if_free(kXtermShiftedF[n], KEY_F(codes.first_shift_f + n));
  codes.ctrl_home = modified_key_code("kHOM5", nullptr, kCtrlHomeSequences);
  codes.ctrl_end = modified_key_code("kEND5", "ked", kCtrlEndSequences);
  if (mouse) {
    // Each search for a free code asks curses about every code before it.
    codes.sgr_mouse = mouse_report_code(kSgrReportStart, KEY_MAX + 1);
    codes.x10_mouse = mouse_report_code(kX10ReportStart, codes.sgr_mouse + 1);
  }
  return codes;
}

}  // namespace term
