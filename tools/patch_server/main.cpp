/*
 * Runs the server until a stop signal; exits with 2 for bad arguments, 1 for an exception, 0
 * otherwise.
 */
#include <iostream>
#include <string>

#include "PatchServer.h"
#include "platform/system/StopSignal.h"

// patch_server <folder> [port]: serves the folder (a patch set of the content build) on 127.0.0.1 until
// interrupted.
int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: patch_server <folder> [port]\n";
    return 2;
  }
  int port = 0;
  if (argc == 3) {
    try {
      port = std::stoi(argv[2]);
    } catch (const std::exception&) {
      // Fails the range check below like a typed 0; only an omitted port lets the system pick.
      port = -1;
    }
    if (port <= 0 || port > 65535) {
      std::cerr << "patch_server: the port must be 1 to 65535\n";
      return 2;
    }
  }
  try {
    escape::PatchServer server(argv[1], port);
    std::cout << "serving " << argv[1] << " at " << server.BaseUrl() << " (set it as patch_storage_host)\n"
              << std::flush;
    // Blocks while the server's own thread answers; leaving the scope stops and joins it.
    platform::WaitForStopSignal();
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
