#include "platform/core/Log.h"

int main() {
  platform::Log::Info("escape ", ESCAPE_VERSION, " starting");
  return 0;
}
