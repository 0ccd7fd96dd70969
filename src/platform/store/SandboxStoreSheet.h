#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {

class GameObject;
class Label;
class SandboxStore;

// The sandbox store's confirmation sheet: while a purchase waits for the player's answer it covers the
// screen above every game layer with the product, its price, Buy and Cancel, and passes the answer on. Put it
// on an object under the root canvas; the store must outlive it.
class SandboxStoreSheet final : public Component {
 public:
  static constexpr int kSortingOrder = 1000;

  explicit SandboxStoreSheet(SandboxStore& store) : store_(store) {}

  bool IsShown() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void AddButton(GameObject& parent, const std::string& name, double x, const std::string& text, bool buy);
  void Answer(bool buy);

  SandboxStore& store_;
  GameObject* sheet_ = nullptr;
  Label* product_ = nullptr;
  Label* price_ = nullptr;
};

}  // namespace platform
