/*
 * Registers three handlers that drive dialogs and the bot through the runner's own clock and
 * injector. They capture the runner by reference, so it must outlive them; being stored in its
 * table, they do. Failures are thrown as command errors for the runner to turn into answers.
 */
#include "apps/headless/DialogCommands.h"

#include "apps/headless/Bot.h"
#include "apps/headless/ButtonPress.h"
#include "apps/headless/Command.h"
#include "apps/headless/CommandError.h"
#include "apps/headless/CommandRunner.h"
#include "engine/scene/MessageBox.h"

namespace headless {

void addDialogCommands(CommandRunner& runner) {
  runner.addHandler("press", [&runner](const Command& c) {
    return ButtonPress::press(c, runner.gameClock(), runner.input());
  });
  runner.addHandler("message", [&runner](const Command& c) {
    c.expectArgs(1, 1, "message ok");
    if (c.arg(0) != "ok") throw CommandError("usage: message ok (a message box has only OK)");
    if (engine::MessageBox::open().empty()) throw CommandError("no message box is open");
    // Copied before the press, since pressing OK can close the box and take its text away. The
    // last entry in the list is the box that is answered for.
    const std::string text = engine::MessageBox::open().back().message;
    Json answer = ButtonPress::pressItem(engine::MessageBox::kOkSelector, runner.gameClock(), runner.input());
    answer["message"] = text;
    return answer;
  });
  runner.addHandler("bot", [&runner](const Command& c) {
    c.expectArgs(0, 1, "bot [greedy|planner]");
    BotOptions options;
    options.enabled = true;
    options.mode = c.argCount() > 0 ? c.arg(0) : kBotGreedy;
    if (options.mode != kBotGreedy && options.mode != kBotPlanner)
      throw CommandError("usage: bot [greedy|planner], not '" + options.mode + "'");
    // The bot gets the runner's clock, so the frames it plays show up in the total reported below
    // and in later commands.
    Bot bot(options, runner.gameClock());
    const BotResult result = bot.playRunning();
    if (!result.error.empty()) throw CommandError(result.error);
    Json answer = okAnswer();
    const Json played = result.toJson();
    // The bot's own fields are merged over the plain ok answer, and a key present in both takes
    // the bot's value.
    for (const auto& [key, value] : played.items()) {
      // Real time would make two runs of one script differ.
      if (key != "wallMs") answer[key] = value;
    }
    answer["frame"] = runner.gameClock().elapsedFrames();
    return answer;
  });
}

}  // namespace headless
