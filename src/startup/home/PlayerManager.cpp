/*
 * Tears down the running game state and then schedules the loading screen. What is open or queued
 * goes before the data is cleared, and the reload comes last, on a timer.
 */
#include "startup/home/PlayerManager.h"

#include "framework/ConfigManager.h"
#include "framework/TimerManager.h"
#include "framework/ui/LayerController.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/UserLabelManager.h"
#include "playerdata/devtools/GMController.h"
#include "startup/home/AppMainScene.h"
#include "startup/home/PopUpManager.h"

namespace escape {

void PlayerManager::ReloadGame() {
  if (LayerController::HasInstance()) {
    // Only the two pop-up layers are emptied here; the home shell is closed by itself further
    // down.
    for (const int layer : {static_cast<int>(PopupLayer), static_cast<int>(PopupLayer2)}) {
      if (LayerControllerBase* controller = LayerController::Instance().GetLayerController(layer)) {
        controller->CloseAll();
      }
    }
  }
  if (PopUpManager::HasInstance()) {
    PopUpManager::Instance().Clear();
  }
  if (AppMainScene* home = AppMainScene::Instance()) {
    home->Close();
  }
  GameDataManager::Instance().Clear();
  UserLabelManager::Instance().Clear();
  ConfigManager::Clear();
  // The callback is given no object handle, so it is not tied to the home shell closed above.
  TimerManager::Instance().SetupAlert(kReloadDelaySeconds, SafeCallback<>([] {
                                        UIManager::LoadScene(GMController::kLoadingScenePath,
                                                             GMController::kLoadingSceneLayer);
                                      }));
}

}  // namespace escape
