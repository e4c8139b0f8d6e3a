#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "shell/version.h"

namespace shell {

inline constexpr int kExitUsage = 2;

enum class CommandLineRequest { run_editor, show_help, show_version, bad_usage };

// The arguments after the program name: none runs the editor.
CommandLineRequest parse_command_line(std::span<const std::string_view> arguments);

void print_usage(std::ostream& out, std::string_view program_name);

}  // namespace shell
