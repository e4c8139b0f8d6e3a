#include "term/codeset_converter.h"

#include <iconv.h>

namespace term {
namespace {

const iconv_t kNotOpened = reinterpret_cast<iconv_t>(-1);

}  // namespace

CodesetConverter::CodesetConverter(const std::string& codeset) : descriptor_(iconv_open(codeset.c_str(), "UTF-8")) {}

CodesetConverter::~CodesetConverter() {
  if (descriptor_ != kNotOpened) iconv_close(descriptor_);
}

std::size_t CodesetConverter::convert(std::string_view utf8_character, std::span<char> out) {
  if (descriptor_ == kNotOpened) return 0;
  // A failed conversion may leave a shift state behind.
  iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(utf8_character.data());
  std::size_t in_left = utf8_character.size();
  char* written = out.data();
  std::size_t out_left = out.size();
  if (iconv(descriptor_, &in, &in_left, &written, &out_left) == static_cast<std::size_t>(-1) || in_left != 0) {
    return 0;
  }
  // Back to the initial shift state, as every glyph must stand alone.
  if (iconv(descriptor_, nullptr, nullptr, &written, &out_left) == static_cast<std::size_t>(-1)) return 0;
  return static_cast<std::size_t>(written - out.data());
}

}  // namespace term
