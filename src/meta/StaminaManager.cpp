#include "meta/StaminaManager.h"

#include "framework/ConstGroups.h"

namespace escape {

int StaminaManager::GetMaxStaminaUpperLimit() {
  return stamina_const::MaxStaminaUpperLimit;
}

}  // namespace escape
