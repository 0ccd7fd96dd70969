/*
 * Completes opening and closing within the call itself by invoking the callback directly, with no
 * tween or delay.
 */
#include "framework/ui/DialogAnimation.h"

#include "framework/ExtendAction.h"

namespace escape {

void DialogAnimation::Init(DialogBase& /*dialog*/) {}

void DialogAnimation::Open(SafeCallback<> callback) {
  ExtendAction::InvokeSafe(callback);
}

void DialogAnimation::Close(SafeCallback<> callback) {
  ExtendAction::InvokeSafe(callback);
}

}  // namespace escape
