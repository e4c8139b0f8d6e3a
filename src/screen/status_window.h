#pragma once

#include <memory>
#include <string_view>

namespace kit {
class Kit;
class Window;
}  // namespace kit

namespace screen {

// The "Current Adventure" window on rows 18-20. None shows before start-up
// opens it.
class StatusWindow {
 public:
  explicit StatusWindow(kit::Kit& kit);
  ~StatusWindow();
  StatusWindow(const StatusWindow&) = delete;
  StatusWindow& operator=(const StatusWindow&) = delete;

  // (Re)opens the window with display_line centred in it.
  void show(std::string_view display_line);
  // Writes display_line into the window where it stands, under whatever
  // covers it; nothing before it is opened.
  void update(std::string_view display_line);

 private:
  kit::Kit& kit_;
  std::unique_ptr<kit::Window> window_;
};

}  // namespace screen
