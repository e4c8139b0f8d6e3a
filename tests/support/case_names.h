#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace test_support {

// A test name made from free text: letters and digits kept, every other run
// of characters one '_', so that CTest lists the same name on every run.
inline std::string identifier(std::string_view text) {
  std::string name;
  bool gap = false;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (gap && !name.empty()) name += '_';
      name += c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return name;
}

// Names each case of a parameterised suite after one of its text members:
// INSTANTIATE_TEST_SUITE_P(Cases, Suite, values, NamedAfter<&Case::name>{}).
template <auto Member>
struct NamedAfter {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& param_info) const {
    return identifier(param_info.param.*Member);
  }
};

}  // namespace test_support
