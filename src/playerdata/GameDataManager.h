#pragma once

#include "framework/Singleton.h"
#include "playerdata/DispatchServlet.h"

namespace escape {

// The registry of the game's player records.
class GameDataManager : public DispatchServlet, public Singleton<GameDataManager> {
 public:
  // Every record reads its stored values, in creation order.
  void LoadLocalData();
};

}  // namespace escape
