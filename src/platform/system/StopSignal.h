#pragma once

namespace platform {

// Blocks the calling thread until SIGINT or SIGTERM arrives: the main loop of a command-line server whose
// work runs on threads of its own.
void WaitForStopSignal();

}  // namespace platform
