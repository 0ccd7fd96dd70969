#include "app/App.h"
#include "app/AppArguments.h"
#include "app/BlankGameEntry.h"

#include <iostream>

int main(int argc, char** argv) {
  const escape::AppArguments::Result arguments =
      escape::AppArguments::Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!arguments.options) {
    std::cerr << "escape: " << arguments.error << "\n" << escape::AppArguments::Usage() << "\n";
    return escape::AppArguments::kUsageExitCode;
  }
  escape::BlankGameEntry game;
  return escape::App::Run(*arguments.options, ESCAPE_CONTENT_DIR, game);
}
