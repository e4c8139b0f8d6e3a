#include "shell/title_screen.h"

#include "kit/kit.h"
#include "kit/window.h"

namespace shell {
namespace {

// Colour 1 is still cyan on black here; the backdrop keeps that attribute
// for the whole run, as nothing repaints it.
constexpr int kBackdropColour = 1;
constexpr int kTitleColour = 7;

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
