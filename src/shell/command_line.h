#pragma once

#include <span>
#include <string>
#include <string_view>

namespace shell {

inline constexpr std::string_view kVersionText = "Grimholt Save Game Editor 1.1\n";
inline constexpr int kExitUsage = 2;

enum class CommandLineRequest { run_editor, show_help, show_version, bad_usage };

// The arguments after the program name: none runs the editor.
CommandLineRequest parse_command_line(std::span<const std::string_view> arguments);

std::string usage_text(std::string_view program_name);

}  // namespace shell
