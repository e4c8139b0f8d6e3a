/*
 * Turns the user's answers into an open print output. The F/P question leads either to print_file,
 * which asks for a name and opens a text file, or to a readiness check and a printer job. Three
 * results must be kept apart: an output, a null pointer when the user stepped back, and a refusal
 * with its reason.
 */
#include "commands/print_output_choice.h"

#include <cerrno>
#include <string>
#include <utility>

#include "data/game_paths.h"
#include "kit/form_results.h"
#include "kit/kit.h"
#include "platform/fixed_text.h"
#include "platform/text_file_output.h"
#include "screen/boxes.h"
#include "screen/print_to_form.h"

namespace commands {
namespace {

using ChosenOutput = platform::Outcome<std::unique_ptr<platform::PrintOutput>>;

constexpr std::string_view kFileOrPrinterQuestion = " Print to File or Printer (F/P)? ";
constexpr std::string_view kPrinterNotAvailableText = "Printer Not Available";

// Null inside a successful outcome: callers test for a refusal first and for null second.
ChosenOutput stepped_back() { return ChosenOutput(nullptr); }

ChosenOutput print_file(kit::Kit& kit, const data::GamePaths& paths) {
  screen::PrintFileName name = screen::blank_print_file_name();
  if (screen::print_to_form(kit, name) != kit::FormResult::accepted) return stepped_back();
  // The form's buffer is cut at its NUL and loses the blanks after the name, so "PARTY   " becomes
  // "PARTY" in the path and in the question below.
  const std::string trimmed(platform::without_trailing_blanks(platform::text_up_to_nul(name)));
  const std::string path = data::print_file_path(paths, trimmed);
  const platform::KeptFiles kept = data::game_files(paths);
  auto opening = platform::create_text_file(path, trimmed, kept, platform::ExistingFile::keep);
  // Only a file that already exists leads to the question; any other failure falls through to the
  // refusal below.
  if (!opening && opening.refusal().error_number == EEXIST) {
    // N and Escape alike end the print with nothing written.
    if (screen::prompt_box(kit, {" " + trimmed + " exists - replace it (Y/N)? "}, screen::centred, "YN") != 'Y') {
      return stepped_back();
    }
    // Only the last argument differs from the first try: `kept` goes along again, so a Y does not
    // drop the list of game files. This opening can fail too and meets the same check.
    opening = platform::create_text_file(path, trimmed, kept, platform::ExistingFile::replace);
  }
  if (!opening) return opening.refusal();
  return std::unique_ptr<platform::PrintOutput>(std::move(opening).value());
}

}  // namespace

ChosenOutput choose_print_output(kit::Kit& kit, const data::GamePaths& paths, platform::Printer& printer,
                                 std::string_view job_title) {
  switch (screen::prompt_box(kit, {kFileOrPrinterQuestion}, screen::centred, "FP")) {
    case 'F': return print_file(kit, paths);
    case 'P':
      // The look can wait on the print server; the question is gone meanwhile.
      kit.present();
      if (platform::printer_ready(printer)) return printer.open_job(job_title);
      return platform::Refusal{std::string(kPrinterNotAvailableText)};
    // Any answer but F or P, as when the question is escaped, counts as stepping back.
    default: return stepped_back();
  }
}

}  // namespace commands
