#pragma once

#include <functional>

#include "commands/session.h"
#include "platform/outcome.h"

namespace commands {

// Every command has this shape: it runs to its end and is done, or gives
// back why not. Its questions and prompts are its own; its refusal is not.
using Command = std::function<platform::Done(Session&)>;

// The one way a refusal reaches the user: a message box holding its text.
void show_refusal(kit::Kit& kit, const platform::Refusal& refusal);

// Runs `command`, then shows its refusal, if any, in one message box.
void run_command(Session& session, const Command& command);

}  // namespace commands
