#pragma once

#include <string>

#include "platform/outcome.h"

namespace test_support {

// What a test compares an action's outcome with: "done", or the message of
// its refusal, so that a failure shows which of the two came.
inline std::string outcome_text(const platform::Done& outcome) {
  return outcome ? std::string("done") : outcome.refusal().message;
}

}  // namespace test_support
