/*
 * Checks the two result types that carry a failure as a value: Done, which holds success or a
 * refusal, and Outcome, which holds a value or a refusal. Both test true on success and give the
 * refusal otherwise. The middle test passes a refusal up through a second function and assigns one
 * result over another in both directions.
 */
#include "platform/outcome.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

platform::Done refused_when(bool refuse) {
  if (refuse) return platform::Refusal{"GHSAVE1.SAV: No space left on device", ENOSPC};
  // An empty Done stands for success.
  return {};
}

TEST(Done, IsDoneUnlessARefusalStandsInItsPlace) {
  const platform::Done done = refused_when(false);
  EXPECT_TRUE(done.done());
  EXPECT_TRUE(done);

  const platform::Done refused = refused_when(true);
  EXPECT_FALSE(refused.done());
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.refusal(), (platform::Refusal{"GHSAVE1.SAV: No space left on device", ENOSPC}));
  EXPECT_FALSE(refused.refusal().left_in_part) << "a refusal leaves things as they were unless it says so";
}

TEST(Done, ARefusalTravelsUpUnchanged) {
  const auto step = [](bool refuse) -> platform::Done {
    if (platform::Done inner = refused_when(refuse); !inner) return inner;
    return {};
  };
  EXPECT_TRUE(step(false));
  EXPECT_EQ(step(true).refusal().error_number, ENOSPC);

  platform::Done assigned;
  assigned = refused_when(true);
  EXPECT_EQ(assigned.refusal().message, "GHSAVE1.SAV: No space left on device");
  assigned = refused_when(false);
  EXPECT_TRUE(assigned);
}

TEST(Outcome, HoldsAValueOrTheRefusalInItsPlace) {
  const platform::Outcome<std::string> value = std::string("GHSAVE1.SAV");
  ASSERT_TRUE(value);
  EXPECT_EQ(value.value(), "GHSAVE1.SAV");
  const platform::Outcome<std::string> refused = platform::Refusal{"No saved game loaded"};
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.refusal().message, "No saved game loaded");
  // A refusal given only a message has error number 0.
  EXPECT_EQ(refused.refusal().error_number, 0);
}

}  // namespace
