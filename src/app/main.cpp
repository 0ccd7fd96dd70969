/*
 * Parses the arguments, loads the settings and runs the game, stopping at the first step that
 * gives an answer or an error.
 */
#include "app/App.h"
#include "app/AppArguments.h"
#include "app/EscapeGameEntry.h"
#include "platform/system/AppSettings.h"

#include <iostream>

int main(int argc, char** argv) {
  const escape::AppArguments::Result arguments =
      escape::AppArguments::Parse(std::vector<std::string>(argv + 1, argv + argc));
  // An answer is checked before the options, so such a run prints it and exits with 0 without
  // loading settings.
  if (arguments.answer) {
    // A line break is added only when the text does not already end in one.
    std::cout << *arguments.answer << (arguments.answer->ends_with('\n') ? "" : "\n");
    return 0;
  }
  if (!arguments.options) {
    std::cerr << "escape: " << arguments.error << "\n" << escape::AppArguments::Usage() << "\n";
    return escape::AppArguments::kUsageExitCode;
  }
  // A settings file named on purpose that cannot be used stops the start, before anything is opened.
  try {
    platform::AppSettings::Load(
        platform::AppSettingsSearch::FromEnvironment(ESCAPE_CONTENT_DIR, escape::App::kApplicationFolder));
  } catch (const platform::AppSettingsError& error) {
    std::cerr << "escape: " << error.what() << "\n";
    return 1;
  }
  escape::EscapeGameEntry game;
  return escape::App::Run(*arguments.options, ESCAPE_CONTENT_DIR, game);
}
