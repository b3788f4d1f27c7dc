#pragma once

namespace headless {

class CommandRunner;

// The commands a script walks the dialogs with: `press NAME`, `message ok` and `bot`.
void addDialogCommands(CommandRunner& runner);

}  // namespace headless
