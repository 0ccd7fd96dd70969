#pragma once

#include "platform/core/Component.h"

namespace platform {

class GameObject;

// Alpha, interactability and input blocking for a UI subtree. Enabled groups on an object and its ancestors
// combine (alpha multiplies; any "not interactable" or "does not block" wins) up to and including a group
// that ignores its parents. Blocking off lets taps fall through to whatever lies below.
class CanvasGroup final : public Component {
 public:
  double Alpha() const { return alpha_; }
  // Clamped to [0, 1].
  void SetAlpha(double alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool BlocksRaycasts() const { return blocks_raycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocks_raycasts_ = blocks; }
  bool IgnoreParentGroups() const { return ignore_parent_groups_; }
  void SetIgnoreParentGroups(bool ignore) { ignore_parent_groups_ = ignore; }

  static double CombinedAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);

 private:
  double alpha_ = 1;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace platform
