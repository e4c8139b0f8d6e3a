/*
 * Checks, without a print server, the sentence made from a failed print job. Each case pairs the
 * facts known about the job with the expected text, and one parameterised test compares the two.
 * The facts include libcups' last error from before the job as well as the latest one, because
 * that error outlives the request that set it. A time-out outranks both errors, and the printer's
 * name, when known, goes in front.
 */
#include "printer/job_failure.h"

#include <gtest/gtest.h>

#include <string>

#include "support/case_names.h"

namespace {

using printer::JobFailure;
using printer::LastError;

const LastError kNone{IPP_STATUS_OK, "successful-ok"};
// One case passes this as both the earlier and the latest error: being equal, they show that the
// job set no error of its own, so this text must not be given as the reason.
const LastError kEarlier{IPP_STATUS_ERROR_NOT_POSSIBLE, "Printer not accepting jobs."};
// What libcups makes of a connection that broke with errno 0.
const LastError kLostWithNoErrno{IPP_STATUS_ERROR_INTERNAL, "Success"};
// Given as the reason while no job has begun, but taken as the server's silence once one has.
const LastError kUnreadable{IPP_STATUS_ERROR_INTERNAL, "Unable to read response."};
const LastError kRefused{IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, "The printer is not accepting jobs."};

// The failure is filled by position: printer name, timed out, job begun, job cancelled, error
// before, latest error and, where given, server gone. Swapping two of the flags still compiles.
struct FailureCase {
  const char* what;
  JobFailure failure;
  std::string text;
};

class JobFailureText : public testing::TestWithParam<FailureCase> {};

TEST_P(JobFailureText, SaysWhatHappenedToTheJob) { EXPECT_EQ(printer::job_failure_text(GetParam().failure), GetParam().text); }

// The two cases without a default destination differ just in the last flag: once the server is
// gone, its end replaces the reason libcups gives.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobFailureText,
    testing::Values(
        FailureCase{"a refusal of the server",
                    {"ghq", false, true, false, kNone, kRefused},
                    "Printer ghq: The printer is not accepting jobs."},
        FailureCase{"no printer yet",
                    {"", false, false, false, kNone, kRefused},
                    "Printer: The printer is not accepting jobs."},
        FailureCase{"no error at all",
                    {"ghq", false, true, false, kNone, kNone},
                    "Printer ghq: The print server stopped answering during the job."},
        FailureCase{"the error of an earlier request",
                    {"ghq", false, true, false, kEarlier, kEarlier},
                    "Printer ghq: The print server stopped answering during the job."},
        FailureCase{"success as the reason",
                    {"ghq", false, true, false, kNone, kLostWithNoErrno},
                    "Printer ghq: The print server stopped answering during the job."},
        FailureCase{"no response read",
                    {"ghq", false, true, false, kNone, kUnreadable},
                    "Printer ghq: The print server stopped answering during the job."},
        FailureCase{"no response read before the job",
                    {"ghq", false, false, false, kNone, kUnreadable},
                    "Printer ghq: Unable to read response."},
        FailureCase{"success as the reason before the job, the server gone",
                    {"ghq", false, false, false, kNone, kLostWithNoErrno, true},
                    "Printer ghq: The print server stopped answering during the job."},
        FailureCase{"no default destination, the server gone",
                    {"", false, false, false, kNone, {IPP_STATUS_ERROR_NOT_FOUND, "No default destination."}, true},
                    "Printer: The print server stopped answering during the job."},
        FailureCase{"no default destination, the server there",
                    {"", false, false, false, kNone, {IPP_STATUS_ERROR_NOT_FOUND, "No default destination."}, false},
                    "Printer: No default destination."},
        FailureCase{"time-out before the job",
                    {"", true, false, false, kNone, kEarlier},
                    "Printer: The print server did not answer in time."},
        FailureCase{"time-out, job cancelled",
                    {"ghq", true, true, true, kNone, kNone},
                    "Printer ghq: The print server did not answer in time; the job was cancelled."},
        FailureCase{"time-out, cancel failed",
                    {"ghq", true, true, false, kNone, kUnreadable},
                    "Printer ghq: The print server did not answer in time; the job may still print."}),
    test_support::NamedAfter<&FailureCase::what>{});

}  // namespace
