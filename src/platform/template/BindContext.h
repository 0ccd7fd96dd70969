#pragma once

namespace platform {

class GameObject;
class TemplateBinding;

// Where a template field is being bound: the object its component will be attached to (reference paths start
// there) and the template's components still waiting to be attached.
struct BindContext {
  GameObject& owner;
  const TemplateBinding& binding;
};

}  // namespace platform
