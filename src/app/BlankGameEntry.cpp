/*
 * Both calls do nothing, so the loop runs without a game.
 */
#include "app/BlankGameEntry.h"

namespace escape {

void BlankGameEntry::Setup(platform::GameHost& /*host*/) {}

void BlankGameEntry::Shutdown() {}

}  // namespace escape
