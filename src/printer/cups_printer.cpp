/*
 * Asks CUPS about the default printer and sends it finished text as one job. A look and a job each
 * open a Connection, find the destination through it and read their outcome from the time-out and
 * libcups's last error. A job only gathers text until finish, which then creates the job, starts
 * the document, sends the text and closes the document, in that order. The small classes free
 * their libcups objects in reverse order of making, so the connection goes last.
 */
#include "printer/cups_printer.h"

#include <cstring>
#include <string>

#include "printer/cups_library.h"
#include "printer/job_failure.h"

namespace printer {
namespace {

// Only used after look() or finish() has found the library there.
const CupsLibrary& cups() { return *cups_library(); }

// One look or one job takes several requests: the timeout bounds the time
// the server stays silent over all of them, however many there are.
class Connection {
 public:
  explicit Connection(std::chrono::milliseconds timeout)
      : silence_left_(std::chrono::duration<double>(timeout).count()),
        http_(cups().httpConnect2(cups().cupsServer(), cups().ippPort(), nullptr, AF_UNSPEC, cups().cupsEncryption(), 1,
                           static_cast<int>(timeout.count()), nullptr)) {
    // The budget is split into steps: 2000 ms gives a call to keep_waiting after each 0.4 s of
    // silence. libcups keeps the address of this object, which therefore must not be copied or
    // moved.
    if (http_ != nullptr) cups().httpSetTimeout(http_, silence_left_ / silence_steps, keep_waiting, this);
  }
  ~Connection() {
    if (http_ != nullptr) cups().httpClose(http_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  http_t* get() const { return http_; }
  // Tells a silent server from one that failed at once: a refused connection leaves the budget
  // unspent and this false.
  bool gave_up_waiting() const { return silence_left_ <= 0; }

 private:
  static constexpr int silence_steps = 5;

  // Called by libcups each time the server has been silent for one step.
  static int keep_waiting(http_t*, void* data) {
    auto* connection = static_cast<Connection*>(data);
    // Never refilled, so silence in one request leaves less for the next on the same connection;
    // returning 0 makes libcups give up.
    connection->silence_left_ -= connection->silence_step_;
    return connection->silence_left_ > 0 ? 1 : 0;
  }

  double silence_left_;
  // Must stay below silence_left_: members are initialised in the order they are declared, and the
  // step is worked out from the full budget.
  double silence_step_ = silence_left_ / silence_steps;
  http_t* http_;
};

// Holds null when there is no connection or no default printer; get() has to be checked before
// option_is, which reads through the pointer.
class DefaultDestination {
 public:
  explicit DefaultDestination(const Connection& connection)
      : dest_(connection.get() == nullptr ? nullptr : cups().cupsGetNamedDest(connection.get(), nullptr, nullptr)) {}
  ~DefaultDestination() {
    if (dest_ != nullptr) cups().cupsFreeDests(1, dest_);
  }
  DefaultDestination(const DefaultDestination&) = delete;
  DefaultDestination& operator=(const DefaultDestination&) = delete;

  cups_dest_t* get() const { return dest_; }
  bool option_is(const char* name, const char* value) const {
    const char* option = cups().cupsGetOption(name, dest_->num_options, dest_->options);
    // An option the destination does not carry matches no value.
    return option != nullptr && std::strcmp(option, value) == 0;
  }

 private:
  cups_dest_t* dest_;
};

// Needs a connection and a destination that are not null, and is declared after both so that it is
// freed before them.
class DestinationInfo {
 public:
  DestinationInfo(const Connection& connection, const DefaultDestination& dest)
      : info_(cups().cupsCopyDestInfo(connection.get(), dest.get())) {}
  ~DestinationInfo() {
    if (info_ != nullptr) cups().cupsFreeDestInfo(info_);
  }
  DestinationInfo(const DestinationInfo&) = delete;
  DestinationInfo& operator=(const DestinationInfo&) = delete;

  cups_dinfo_t* get() const { return info_; }

 private:
  cups_dinfo_t* info_;
};

// Copies the text, because a later request may replace what libcups holds; a null text becomes an
// empty one.
LastError last_error() {
  const char* text = cups().cupsLastErrorString();
  return {cups().cupsLastError(), text != nullptr ? text : ""};
}

// Collects the text, so that a report that stops half way prints nothing.
class CupsJob final : public platform::PrintOutput {
 public:
  CupsJob(std::chrono::milliseconds timeout, std::string_view title) : timeout_(timeout), title_(title) {}

  void write(std::string_view text) override { text_ += text; }

  platform::Done finish() override {
    if (cups_library() == nullptr) return platform::Refusal{std::string("Printer: ") + cups_missing_text};
    const Connection connection(timeout_);
    JobFailure failure;
    // Taken again after each step that succeeds, so that an error equal to it afterwards is known
    // to be an old one.
    failure.before = last_error();
    const auto refusal = [&] {
      // Read before the trial connection below, whose own outcome could replace the error of the
      // step that failed.
      failure.after = last_error();
      failure.gave_up_waiting = connection.gave_up_waiting();
      // A server that died leaves libcups's word for some other trouble.
      failure.server_gone = !failure.gave_up_waiting && Connection(timeout_).get() == nullptr;
      return platform::Refusal{job_failure_text(failure)};
    };
    if (connection.get() == nullptr) return refusal();
    const DefaultDestination dest(connection);
    if (dest.get() == nullptr) return refusal();
    failure.printer_name = dest.get()->name;
    const DestinationInfo info(connection, dest);
    if (info.get() == nullptr) return refusal();
    // Fetching the destination may have left an error behind that does not belong to creating the
    // job.
    failure.before = last_error();
    int job_id = 0;
    if (cups().cupsCreateDestJob(connection.get(), dest.get(), info.get(), &job_id, title_.c_str(), 0, nullptr) !=
        IPP_STATUS_OK) {
      return refusal();
    }
    failure.job_created = true;
    failure.before = last_error();
    if (cups().cupsStartDestDocument(connection.get(), dest.get(), info.get(), job_id, title_.c_str(),
                                     CUPS_FORMAT_TEXT, 0, nullptr, 1) != HTTP_STATUS_CONTINUE ||
        cups().cupsWriteRequestData(connection.get(), text_.data(), text_.size()) != HTTP_STATUS_CONTINUE) {
      // The reason is fixed before the document is finished and the job cancelled, as both
      // requests set libcups's last error anew. After a time-out neither is tried here, since this
      // connection has no waiting time left, and control goes on to cancel() below.
      if (!connection.gave_up_waiting()) {
        platform::Refusal reason = refusal();
        cups().cupsFinishDestDocument(connection.get(), dest.get(), info.get());
        cups().cupsCancelDestJob(connection.get(), dest.get(), job_id);
        return reason;
      }
    } else if (cups().cupsFinishDestDocument(connection.get(), dest.get(), info.get()) == IPP_STATUS_OK) {
      return {};
    } else if (!connection.gave_up_waiting()) {
      return refusal();
    }
    // The job may be whole on the server, which answers late: cancelled on
    // a connection of its own, so that it does not print after the user
    // was told it failed.
    failure.cancelled = cancel(failure.printer_name, job_id);
    return refusal();
  }

 private:
  bool cancel(std::string_view printer_name, int job_id) const {
    // Starts with a full time-out again, so telling the user of the failure can take that much
    // longer.
    const Connection connection(timeout_);
    if (connection.get() == nullptr) return false;
    // libcups wants a NUL-terminated name, which a string_view does not promise.
    const std::string name(printer_name);
    return cups().cupsCancelJob2(connection.get(), name.c_str(), job_id, 0) == IPP_STATUS_OK;
  }

  std::chrono::milliseconds timeout_;
  std::string title_;
  std::string text_;
};

}  // namespace

platform::PrinterLook CupsPrinter::look() {
  if (cups_library() == nullptr) return platform::PrinterLook::not_ready;
  const Connection connection(timeout_);
  const DefaultDestination dest(connection);
  if (dest.get() == nullptr) {
    // Without a destination the spent budget decides: a server that stayed silent is no_answer,
    // while one that refused, or has no default printer, is not_ready.
    return connection.gave_up_waiting() ? platform::PrinterLook::no_answer : platform::PrinterLook::not_ready;
  }
  // printer-state 5 is "stopped".
  const bool ready = !dest.option_is("printer-state", "5") && dest.option_is("printer-is-accepting-jobs", "true");
  // Missing options weigh differently: without printer-state the printer does not count as
  // stopped, but without printer-is-accepting-jobs it is not ready.
  return ready ? platform::PrinterLook::ready : platform::PrinterLook::not_ready;
}

// Sends nothing and does not check the printer; trouble shows only when the job is finished.
std::unique_ptr<platform::PrintOutput> CupsPrinter::open_job(std::string_view title) {
  return std::make_unique<CupsJob>(timeout_, title);
}

}  // namespace printer
