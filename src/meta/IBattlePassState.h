#pragma once

namespace escape {

// What stamina needs of the home season pass, which comes later; start-up hands its implementation to
// StaminaManager::SetBattlePass.
class IBattlePassState {
 public:
  virtual ~IBattlePassState() = default;
  // The pass is open and its paid track bought.
  virtual bool IsOpenAndBought() const = 0;
};

}  // namespace escape
