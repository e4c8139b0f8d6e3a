/*
 * Keeps one titled, shadowed window on the screen for a single centred line of text: showing
 * builds a fresh window each time, while updating repaints only the text of the one already open.
 */
#include "screen/status_window.h"

#include "kit/kit.h"
#include "kit/window.h"
#include "screen/colour_roles.h"

namespace screen {
namespace {

constexpr int kStatusColour = screen::colour::pop_up;
constexpr kit::Rect kStatusRect{18, 2, 3, 76};

}  // namespace

StatusWindow::StatusWindow(kit::Kit& kit) : kit_(kit) {}

// Defaulted here, where kit::Window is a complete type, as the unique_ptr needs to delete it.
StatusWindow::~StatusWindow() = default;

void StatusWindow::show(std::string_view display_line) {
  if (window_) window_->hide();
  window_ = std::make_unique<kit::Window>(kit_, kStatusRect, kStatusColour, kit::Border::single);
  window_->set_title("Current Adventure");
  window_->set_title_colour(kStatusColour);
  window_->set_shadow();
  window_->show();
  window_->write_centred(0, display_line, kStatusColour);
}

void StatusWindow::update(std::string_view display_line) {
  if (!window_ || !window_->shown()) return;
  window_->clear_text_area();
  window_->write_centred(0, display_line, kStatusColour);
}

}  // namespace screen
