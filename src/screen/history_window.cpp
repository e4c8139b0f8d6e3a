/*
 * Lists the backups of a game and lets the user pick one to put back. The times are worded
 * together first, because the year and the seconds depend on the other rows, and their widest text
 * sets the column where the summaries begin. The rows then go into a text list in the order given,
 * and a list window runs over it in a loop until a choice is confirmed or the window is closed.
 * Nothing is restored here; the caller gets the row's index and its time.
 */
#include "screen/history_window.h"

#include <algorithm>
#include <array>

#include "kit/key_help.h"
#include "kit/list_window.h"
#include "platform/text_list.h"
#include "screen/boxes.h"
#include "term/screen_image.h"

namespace screen {
namespace {

constexpr int kRowWidth = static_cast<int>(history_row_width);
constexpr int kWindowCols = kRowWidth + 2;
// The window stops above the message line, which says how to use it.
constexpr int kMostRowsShown = term::screen_rows - 1 - 2;
constexpr std::string_view kMargin = " ";
constexpr std::string_view kTimeGap = "  ";
constexpr std::string_view kCut = "...";
constexpr std::string_view kSameAsNow = "the same as now";
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view kHelpLine = "What changed since each backup. Enter puts the game back as it was then.";

std::string two_digits(int value) { return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)}; }

// Compares the day of the year instead of month and day, so tm_yday must be filled in as well.
bool same_minute(const std::tm& a, const std::tm& b) {
  return a.tm_year == b.tm_year && a.tm_yday == b.tm_yday && a.tm_hour == b.tm_hour && a.tm_min == b.tm_min;
}

// The day without a leading blank or zero, as people write it; the month in
// English whatever the locale, as every other text of the program.
std::string time_text(const std::tm& made, bool with_year, bool with_seconds) {
  std::string text = std::to_string(made.tm_mday) + " ";
  text += kMonths[static_cast<std::size_t>(made.tm_mon)];
  if (with_year) text += " " + std::to_string(made.tm_year + 1900);
  text += " " + two_digits(made.tm_hour) + ":" + two_digits(made.tm_min);
  if (with_seconds) text += ":" + two_digits(made.tm_sec);
  return text;
}

// The width must be at least the three characters of the dots, as the subtraction is unsigned. A
// width of 10 keeps 7 characters and adds "...".
std::string cut_to_width(const std::string& text, std::size_t width) {
  if (text.size() <= width) return text;
  return text.substr(0, width - kCut.size()) + std::string(kCut);
}

}  // namespace

std::vector<std::string> backup_time_texts(const std::vector<std::tm>& made) {
  // An empty list never reaches front(), since the test then runs for no element.
  const bool with_year = std::ranges::any_of(made, [&](const std::tm& t) { return t.tm_year != made.front().tm_year; });
  std::vector<std::string> texts;
  for (const std::tm& t : made) {
    const bool shares_a_minute =
        std::ranges::count_if(made, [&](const std::tm& other) { return same_minute(t, other); }) > 1;
    texts.push_back(time_text(t, with_year, shares_a_minute));
  }
  return texts;
}

std::optional<HistoryChoice> run_history_window(kit::Kit& kit, std::string_view game_name,
                                                const std::vector<HistoryRow>& rows) {
  std::vector<std::tm> made;
  for (const HistoryRow& row : rows) made.push_back(row.made);
  const std::vector<std::string> times = backup_time_texts(made);
  std::size_t time_width = 0;
  for (const std::string& time : times) time_width = std::max(time_width, time.size());

  platform::TextList list(static_cast<int>(rows.size()), kRowWidth);
  list.reserve(static_cast<int>(rows.size()));
  // Times like "3 Jan 09:14" take 11 columns, which leaves 76 - 1 - 11 - 2 = 62 for the summary.
  const std::size_t summary_width = kRowWidth - kMargin.size() - time_width - kTimeGap.size();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string text = std::string(kMargin) + times[i];
    // Pads the shorter times with blanks so that the summaries line up.
    text.resize(kMargin.size() + time_width, ' ');
    text += kTimeGap;
    text += rows[i].same_as_now ? std::string(kSameAsNow) : cut_to_width(rows[i].summary, summary_width);
    list.append(text);
  }

  const int shown = std::min(static_cast<int>(rows.size()), kMostRowsShown) + 2;
  const kit::Rect place{(term::screen_rows - 1 - shown) / 2, (term::screen_cols - kWindowCols) / 2, shown, kWindowCols};
  const std::string name(game_name);
  // Created once outside the loop, so a refused question runs the same window again.
  kit::ListWindow window(kit, list, place, 0, "History of " + name);
  const auto key_help = kit::list_window_key_help("put the game back as it was then", "close the window");
  for (;;) {
    const std::optional<int> chosen = window.run(kHelpLine, key_help);
    if (!chosen) return std::nullopt;
    // The list was filled in row order, so the chosen index fits both times and rows.
    const std::string& time = times[static_cast<std::size_t>(*chosen)];
    if (rows[static_cast<std::size_t>(*chosen)].same_as_now) {
      message_box(kit, name + " is as it was at " + time + " already.");
    } else if (prompt_box(kit, {" Put back " + name + " as it was at " + time + " (Y/N)? "}, centred, "YN") == 'Y') {
      return HistoryChoice{*chosen, time};
    }
  }
}

}  // namespace screen
