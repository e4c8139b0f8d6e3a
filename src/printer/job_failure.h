#pragma once

#include <cups/ipp.h>

#include <optional>
#include <string>
#include <string_view>

namespace printer {

// What libcups last said: cupsLastError() and cupsLastErrorString().
struct LastError {
  ipp_status_t status = IPP_STATUS_OK;
  std::string text{};
  friend bool operator==(const LastError&, const LastError&) = default;
};

// Everything the message about a failed look or job depends on.
struct JobFailure {
  // The printer's name; empty before the destination was found.
  std::string_view printer_name;
  // The server stayed silent for the whole time-out.
  bool gave_up_waiting = false;
  // The server had taken the job (cupsCreateDestJob answered).
  bool job_created = false;
  // After a time-out with the job taken: whether cancelling it went through.
  bool cancelled = false;
  // Before the step that failed, and after it.
  LastError before{};
  LastError after{};
  // After the step failed, the server took no new connection: it died.
  bool server_gone = false;
};

// "Printer NAME: " and the reason. libcups keeps its last error until a
// request sets another, and gives its own failures to reach the server as an
// internal error, often with the text of an errno of 0 ("Success"): when the
// failed step left no error of its own, or the job was taken and the server
// then gave no answer, or the server takes no new connection after the step
// failed (whatever libcups made of it: "Success", "No default
// destination."), the reason is that the server stopped answering.
// After a time-out, a job the server had taken may print later unless it
// could be cancelled.
std::string job_failure_text(const JobFailure& failure);

}  // namespace printer
