#pragma once

namespace escape {

// What the store page needs of the home season pass, which comes later; start-up hands its implementation to
// GameStoreListManager::SetPassState.
class IStorePassState {
 public:
  virtual ~IStorePassState() = default;
  // The home pass is open as an activity and its paid track not bought.
  virtual bool IsOpenAndNotBought() const = 0;
};

}  // namespace escape
