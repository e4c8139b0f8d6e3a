#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/version.h"

namespace shell {

inline constexpr int kExitUsage = 2;

enum class CommandLineRequest { run_editor, show_help, show_version, bad_usage };

struct CommandLine {
  CommandLineRequest request = CommandLineRequest::run_editor;
  // Off with --no-backup: saved games are written without a backup first.
  bool make_backups = true;
};

// The arguments after the program name: none, or only --no-backup, runs the
// editor.
CommandLine parse_command_line(std::span<const std::string_view> arguments);

std::string usage_text(std::string_view program_name);

}  // namespace shell
