// The program's dialogue: the banner and the menu loop.
#pragma once

namespace dialogue {

/// Prints the banner once, then shows the menu and runs the chosen case until
/// the user picks 6 or input ends; ends the run.
[[noreturn]] void RunMenu();

}  // namespace dialogue
