#pragma once

namespace platform {

class RectTransform;

// Brings a UI subtree up to date at once instead of on the next draw: rectangles are always computed when
// asked, so what remains is the label layouts, rebuilt from their texts (edits not pushed are dropped).
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace platform
