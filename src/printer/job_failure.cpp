/*
 * Words the failure of a print job for the user, choosing the sentence from what was recorded
 * around the step that failed.
 */
#include "printer/job_failure.h"

namespace printer {
namespace {

constexpr std::string_view kNoAnswerInTime = "The print server did not answer in time.";
constexpr std::string_view kCancelled = "The print server did not answer in time; the job was cancelled.";
constexpr std::string_view kMayStillPrint = "The print server did not answer in time; the job may still print.";
constexpr std::string_view kStoppedAnswering = "The print server stopped answering during the job.";

std::string reason(const JobFailure& failure) {
  // Decided before the errors are looked at, so that whatever libcups reports after a time-out
  // cannot change the sentence.
  if (failure.gave_up_waiting) {
    if (!failure.job_created) return std::string(kNoAnswerInTime);
    return std::string(failure.cancelled ? kCancelled : kMayStillPrint);
  }
  const bool no_error_of_its_own = failure.after.status == IPP_STATUS_OK || failure.after == failure.before;
  const bool lost_after_taking_the_job = failure.job_created && failure.after.status == IPP_STATUS_ERROR_INTERNAL;
  if (no_error_of_its_own || lost_after_taking_the_job || failure.server_gone) return std::string(kStoppedAnswering);
  // Reached only by a new error from a server that still takes connections, so libcups's own words
  // are passed on.
  return failure.after.text;
}

}  // namespace

std::string job_failure_text(const JobFailure& failure) {
  const std::string printer =
      failure.printer_name.empty() ? std::string("Printer") : "Printer " + std::string(failure.printer_name);
  return printer + ": " + reason(failure);
}

}  // namespace printer
