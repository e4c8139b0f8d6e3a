#include "shell/title_screen.h"

#include "kit/kit.h"
#include "kit/window.h"
#include "screen/colour_roles.h"

namespace shell {
namespace {

// The form colour is still cyan on black here; the backdrop keeps that
// attribute for the whole run, as nothing repaints it.
constexpr int kBackdropColour = screen::colour::form;
constexpr int kTitleColour = screen::colour::pop_up;

}  // namespace

std::unique_ptr<kit::Window> paint_title_screen(kit::Kit& kit) {
  {
    kit::Window backdrop(kit, {0, 0, 25, 80}, kBackdropColour);
    backdrop.show();
    backdrop.fill(0, 0, kLightShade);
  }
  auto title = std::make_unique<kit::Window>(kit, kit::Rect{0, 0, 4, 80}, kTitleColour, kit::Border::single);
  title->show();
  title->write_centred(0, kTitleLine, kTitleColour);
  title->write_centred(1, kCreditLine, kTitleColour);
  return title;
}

}  // namespace shell
