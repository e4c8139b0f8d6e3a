/*
 * Asks where a print goes and hands back an open output, or null when there is none to write to. A
 * file goes through the name form, a first create that keeps an existing file, and a second that
 * replaces it once the user has said Y; a printer must pass printer_ready before its job is
 * opened. The caller writes to the output and ends it with finish_print_output, which shows the
 * failure text if there is one.
 */
#include "reports/print_output_choice.h"

#include <cerrno>
#include <string>

#include "data/game_paths.h"
#include "kit/form_results.h"
#include "platform/fixed_text.h"
#include "platform/text_file_output.h"
#include "reports/print_to_form.h"
#include "screen/boxes.h"

namespace reports {
namespace {

constexpr std::string_view kFileOrPrinterQuestion = " Print to File or Printer (F/P)? ";
constexpr std::string_view kPrinterNotAvailableText = "Printer Not Available";

std::unique_ptr<platform::PrintOutput> print_file(kit::Kit& kit, const data::GamePaths& paths) {
  PrintFileName name = blank_print_file_name();
  if (print_to_form(kit, name) != kit::FormResult::accepted) return nullptr;
  const std::string trimmed(platform::without_trailing_blanks(platform::text_up_to_nul(name)));
  const std::string path = data::print_file_path(paths, trimmed);
  const platform::KeptFiles kept = data::game_files(paths);
  auto opening = platform::create_text_file(path, trimmed, kept, platform::ExistingFile::keep);
  // The first create doubles as the test for an existing file, so only EEXIST leads to the
  // question. Other refusals, and one from the second create, reach the message below.
  if (!opening && opening.refusal().error_number == EEXIST) {
    // N and Escape alike end the print with nothing written.
    if (screen::prompt_box(kit, {" " + trimmed + " exists - replace it (Y/N)? "}, screen::centred, "YN") != 'Y') {
      return nullptr;
    }
    opening = platform::create_text_file(path, trimmed, kept, platform::ExistingFile::replace);
  }
  if (!opening) {
    screen::message_box(kit, opening.refusal().message);
    return nullptr;
  }
  return std::move(opening).value();
}

}  // namespace

std::unique_ptr<platform::PrintOutput> choose_print_output(kit::Kit& kit, const data::GamePaths& paths,
                                                           platform::Printer& printer, std::string_view job_title) {
  switch (screen::prompt_box(kit, {kFileOrPrinterQuestion}, screen::centred, "FP")) {
    case 'F': return print_file(kit, paths);
    case 'P':
      if (platform::printer_ready(printer)) return printer.open_job(job_title);
      screen::message_box(kit, kPrinterNotAvailableText);
      return nullptr;
    default: return nullptr;
  }
}

void finish_print_output(kit::Kit& kit, platform::PrintOutput& output) {
  if (const auto failure = output.finish()) screen::message_box(kit, *failure);
}

}  // namespace reports
