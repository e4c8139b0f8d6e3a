#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "shell/version.h"

namespace kit {
class Kit;
class Window;
}  // namespace kit

namespace shell {

inline constexpr std::string_view kCreditLine = "Written by Tobias Reinholt";
inline constexpr std::uint8_t kLightShade = 176;

// Paints the shaded backdrop and frees it, so that it stays painted, then
// shows the title box. The caller frees the title box when start-up is done;
// it too stays painted.
std::unique_ptr<kit::Window> paint_title_screen(kit::Kit& kit);

}  // namespace shell
