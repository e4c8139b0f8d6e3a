#pragma once

namespace kit {

// What a hook tells the form. A validation hook that rejects holds the
// cursor in its field; any other hook that rejects ends the run with
// FormResult::stopped_by_hook.
enum class HookResult { reject, go_on };

// How a form run ends, with the numbers the game's kit gave them.
enum class FormResult { stopped_by_hook = 0, accepted = 32001, abandoned = 32002 };

}  // namespace kit
