#pragma once

#include "platform/core/Component.h"

namespace escape {

class EscapeWorldLabel;

// A label that mirrors its parent object's label, drawn under it as its shadow.
class ShadowTextChild final : public platform::Component {
 public:
  // Null when the object or its parent has no label.
  const EscapeWorldLabel* Parent() const { return _parent; }

 protected:
  // Binds once the template's objects all stand, taking the parent's text as it is then.
  void OnStart() override;
  void OnDestroy() override;

 private:
  EscapeWorldLabel* _parent = nullptr;
  EscapeWorldLabel* _self = nullptr;
  int subscription_ = 0;
};

}  // namespace escape
