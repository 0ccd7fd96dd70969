#include <gtest/gtest.h>

#include <algorithm>

#include "LevelSceneFixture.h"
#include "levelscene/views/EscapeNormalHoleMono.h"
#include "platform/core/GameObject.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/services/EscapeService.h"

namespace escape::test {
namespace {

bool HasRequest(EscapeBoardOnlyScreens& screens, const std::string& prefix) {
  return std::any_of(screens.Requests().begin(), screens.Requests().end(),
                     [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

// Taps the first hole still on the board, through the pointer, and lets the level's tasks run.
bool TapFirstHole(LevelSceneFixture& scene) {
  for (const auto& [id, view] : scene.Map().ContendDict()) {
    if (dynamic_cast<const EscapeNormalHoleMono*>(view) != nullptr &&
        view->GetGameObject().ActiveInHierarchy() && view->ClickEnable()) {
      const platform::Vector3 screen =
          scene.Preview().MainCamera()->WorldToScreenPoint(view->GetTransform().Position());
      scene.Pointer().Enqueue(platform::PointerEventKind::Down, {screen.x, screen.y});
      scene.Pointer().Enqueue(platform::PointerEventKind::Up, {screen.x, screen.y});
      for (int frame = 0; frame < 5; ++frame) {
        scene.Step(0.1);
      }
      return true;
    }
  }
  return false;
}

TEST(LevelPlayTest, TappingTheFirstLevelsHolesWinsItAndTheVictoryScreenOpensAfterTheDelay) {
  LevelSceneFixture scene;
  ASSERT_TRUE(scene.Preview().ShowSampleLevel(1));
  scene.Step();
  for (int tap = 0; tap < 20 && EscapeGameController::Instance()->Service() != nullptr &&
                    !EscapeGameController::Instance()->Service()->IsReleased();
       ++tap) {
    ASSERT_TRUE(TapFirstHole(scene));
  }
  ASSERT_TRUE(scene.Controller().Service()->IsReleased());
  for (int frame = 0; frame < 10; ++frame) {
    scene.Step(0.1);
  }
  EXPECT_TRUE(HasRequest(scene.Preview().Screens(), "victory 1"));
  EXPECT_EQ(scene.Preview().Screens().Level(), 2);
  // Taps after the win reach no rule.
  const std::size_t requests = scene.Preview().Screens().Requests().size();
  TapFirstHole(scene);
  EXPECT_EQ(scene.Preview().Screens().Requests().size(), requests);
}

}  // namespace
}  // namespace escape::test
