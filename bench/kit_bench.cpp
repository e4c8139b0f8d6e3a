#include <benchmark/benchmark.h>

#include <array>
#include <functional>

#include "kit/form.h"
#include "kit/kit.h"
#include "term/terminal.h"

namespace {

namespace k = term::keys;

// Hands the form one key per benchmark iteration and takes the composed
// screen the way a terminal would, so that each iteration is one key with
// the redraw it causes. Escape ends the run when the benchmark is done.
class BenchTerminal : public term::Terminal {
 public:
  BenchTerminal(benchmark::State& state, std::function<term::Key(long)> next) : state_(state), next_(std::move(next)) {}
  bool has_colour() const override { return colour_; }
  void show_without_colour() override { colour_ = false; }
  void begin_full_screen() override {}
  void end_full_screen() override {}
  void present(const term::ScreenImage& image, const term::CursorState& cursor) override {
    image_ = image;
    cursor_ = cursor;
    benchmark::DoNotOptimize(image_);
  }
  void flush() override {}
  term::Key read_key() override { return state_.KeepRunning() ? next_(count_++) : k::escape; }
  void sound(int, int) override {}

 private:
  benchmark::State& state_;
  std::function<term::Key(long)> next_;
  long count_ = 0;
  bool colour_ = true;
  term::ScreenImage image_{};
  term::CursorState cursor_{};
};

void no_questions(kit::Form& form) {
  form.clear_option(kit::form_option::confirm_quit);
  form.clear_option(kit::form_option::confirm_exit);
}

// The character editor's shape: 39 two-digit fields; typing fills a field
// every second key, so half the keys also move to the next field.
void BM_KeyInThirtyNineFieldForm(benchmark::State& state) {
  BenchTerminal terminal(state, [](long n) { return term::Key::character(n % 2 ? '5' : '4'); });
  kit::Kit kit(terminal);
  kit.form_defaults().options = kit::standard_form_options;
  std::array<std::int16_t, 39> values{};
  kit::Form form(kit, {2, 10, 15, 59}, 1, kit::Border::single);
  form.window().set_title("Character Editor");
  form.window().set_shadow();
  for (int i = 0; i < 39; ++i) {
    form.add_field(i % 13, 1 + 14 * (i / 13), "WEdge: ", "UU", kit::bind_number(values[static_cast<std::size_t>(i)]))
        .set_help_line("Character's Age.");
  }
  no_questions(form);
  form.show_run_take_down();
}
BENCHMARK(BM_KeyInThirtyNineFieldForm);

// Down through a grid of 64 rows with 10 shown: every Down past the tenth
// row scrolls; Ctrl-Home goes back to the top once all rows are passed.
void BM_DownInSixtyFourRowGrid(benchmark::State& state) {
  BenchTerminal terminal(state, [](long n) { return n % 64 == 63 ? k::ctrl_home : k::down; });
  kit::Kit kit(terminal);
  kit.form_defaults().options = kit::standard_form_options;
  struct Row {
    char name[20];
    std::int16_t quantity, quality, weight;
  };
  std::array<Row, 64> rows{};
  kit::Form form(kit, {5, 18, 13, 37}, 7, kit::Border::double_line);
  form.add_text(0, 1, "Description          Qty Qual Wt", 7);
  kit::Grid& grid = form.add_grid({1, 1, 10, 33}, 7, 64);
  grid.add_column(0, "XXXXXXXXXXXXXXXXXXX", [&](int r) { return kit::bind_text(rows[r].name); });
  grid.add_column(21, "UUU", [&](int r) { return kit::bind_number(rows[r].quantity); });
  grid.add_column(26, "UU", [&](int r) { return kit::bind_number(rows[r].quality); });
  grid.add_column(31, "UU", [&](int r) { return kit::bind_number(rows[r].weight); }).set_display_only();
  no_questions(form);
  form.show_run_take_down();
}
BENCHMARK(BM_DownInSixtyFourRowGrid);

}  // namespace
