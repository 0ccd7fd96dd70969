/*
 * Runs the effect manager, the coin flights and the object pool on the shipped templates. Effects
 * take objects from a pool and give them back when their time is up, so the counts of idle and
 * showing objects tell whether a run ended properly. The managers are process-wide and would
 * outlive a test, so the fixture drops them while its scene still exists. The pool also has to be
 * given the current instantiator when no effect manager has been created.
 */
#include "PfxTestScene.h"
#include "framework/FrameworkComponentTypes.h"
#include "framework/SingletonRegistry.h"
#include "framework/TimerManager.h"
#include "framework/pfx/CoinEffectManager.h"
#include "framework/pfx/PfxDefine.h"
#include "framework/pfx/PfxManager.h"
#include "framework/pfx/SceneObjectPool.h"
#include "platform/core/Log.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace escape {
namespace {

// The shipped effect templates and coin settings, with the effect manager on the UI parent.
class GameEffectsTest : public ::testing::Test {
 protected:
  GameEffectsTest()
      : resources(std::string(ESCAPE_CONTENT_DIR) + "/resources"),
        instantiator(scene.engine, resources, registry) {
    FrameworkComponentTypes::Register(registry);
    // The id counter is static, so ids would otherwise depend on which tests ran earlier.
    TimerManager::ResetIdCounter();
  }
  // The destructor body runs before the members are destroyed, so the managers are released while
  // the scene and the instantiator are still there.
  ~GameEffectsTest() override {
    PfxManager::Destroy();
    CoinEffectManager::Reset();
    SingletonRegistry::ResetAll();
  }

  using Landing = CoinEffectManager::CoinFlyCallbackValue;

  testing::PfxTestScene scene;
  platform::Resources resources;
  platform::ComponentRegistry registry;
  platform::TemplateInstantiator instantiator;
};

TEST_F(GameEffectsTest, FiveCoinsLandOneCallbackEachWithTheCountedCoins) {
  PfxManager& manager = PfxManager::Create(*scene.ui_parent, instantiator, resources);
  // A second Create returns the existing manager, so the coin objects are not made twice.
  EXPECT_EQ(&PfxManager::Create(*scene.ui_parent, instantiator, resources), &manager);
  CoinEffectManager& coins = CoinEffectManager::Create();
  EXPECT_EQ(&CoinEffectManager::Create(), &coins);
  EXPECT_EQ(manager.PooledCount(PfxDefine::kCoinFly), 5u);

  std::vector<std::vector<int>> counted(2);
  std::vector<int> progress;
  coins.CoinFly({100, 100, 0}, {500, 1500, 0}, 12, [&](Landing landing) {
    counted[0].push_back(landing.increasedCoinCount);
    progress.push_back(landing.curProgress);
    EXPECT_EQ(landing.totalProgress, 5);
  });
  scene.Run(0.2);
  // The first five coins are still in the air after 0.2 s, so this flight finds the pool empty and
  // five more are made. All ten are idle at the end.
  coins.CoinFly({100, 100, 0}, {500, 1500, 0}, 3,
                [&](Landing landing) { counted[1].push_back(landing.increasedCoinCount); });
  scene.Run(3.0);
  // The amount is divided over five coins in whole numbers and the last one brings the rest: 12 /
  // 5 is 2, so the total goes 2, 4, 6, 8 and then 12. With 3 coins the share is 0 and the last
  // landing brings all 3.
  EXPECT_EQ(counted[0], (std::vector<int>{2, 4, 6, 8, 12}));
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(counted[1], (std::vector<int>{0, 0, 0, 0, 3}));
  EXPECT_EQ(manager.ShowingCount(), 0u);
  EXPECT_EQ(manager.PooledCount(PfxDefine::kCoinFly), 10u) << "the overlapping flight made five more";
}

TEST_F(GameEffectsTest, CoinsThatCannotFlyStillLandSoTheLastLandingComes) {
  std::vector<int> counted;
  // No effect manager exists in this test, so no coin can be shown. The five landings are reported
  // during the call itself, with no time passing.
  CoinEffectManager::Create().CoinFly(
      {0, 0, 0}, {1, 1, 0}, 10, [&](Landing landing) { counted.push_back(landing.increasedCoinCount); });
  EXPECT_EQ(counted, (std::vector<int>{2, 4, 6, 8, 10}));
}

TEST_F(GameEffectsTest, InitWithoutAParentRaisesAndTheBoxIceEffectLoads) {
  PfxManager& manager = PfxManager::Create(*scene.ui_parent, instantiator, resources);
  EXPECT_THROW(
      {
        try {
          manager.Init(nullptr);
        } catch (const std::invalid_argument& error) {
          EXPECT_STREQ(error.what(), "uiParent cannot null");
          // Rethrown so that the outer check still sees the exception type after the message has
          // been compared.
          throw;
        }
      },
      std::invalid_argument);
  PfxInfo ice(PfxDefine::kBoxIceBroken);
  ice.IsWorld = true;
  ice.Duration = 1.5f;
  EXPECT_TRUE(manager.Show(ice));
  // Runs just past the duration of 1.5 s, after which the effect is back in the pool.
  scene.Run(1.6);
  EXPECT_EQ(manager.PooledCount(PfxDefine::kBoxIceBroken), 1u);
}

TEST_F(GameEffectsTest, PoolHandsOutTakesBackAndSurvivesDoubleReturnsAndDestroyedObjects) {
  SceneObjectPool& pool = SceneObjectPool::Instance();
  pool.SetInstantiator(&instantiator);
  platform::ScopedLogCapture capture;
  // Asking for an unregistered name gives null and a log line, not an exception.
  EXPECT_EQ(pool.Get("CoinFly"), nullptr);
  EXPECT_TRUE(capture.Contains("Effect $CoinFly not loaded in pool!"));
  // The template is registered by path but is known in the pool by its last part, CoinFly.
  pool.RegisterTemplate("Effect/CoinFly");
  ASSERT_TRUE(pool.ContainsTemplate("CoinFly"));
  platform::GameObject* coin = pool.Get("CoinFly");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->Name(), "CoinFly");
  pool.Recycle("CoinFly", *coin);
  // The second return is ignored. If it counted, the pool could hand the same object to two users.
  pool.Recycle("CoinFly", *coin);
  EXPECT_EQ(pool.IdleCount("CoinFly"), 1u);
  EXPECT_FALSE(coin->ActiveSelf());
  EXPECT_EQ(pool.Get("CoinFly"), coin);
  EXPECT_TRUE(coin->ActiveSelf());

  std::vector<platform::GameObject*> completed;
  // The return is delayed by 0.5 s: nothing is idle at 0.4 s, and at 0.6 s the object is back and
  // the callback has received it.
  pool.RecycleRecycle(0.5, "CoinFly", *coin,
                      [&](platform::GameObject* object) { completed.push_back(object); });
  scene.Run(0.4);
  EXPECT_EQ(pool.IdleCount("CoinFly"), 0u);
  scene.Run(0.2);
  EXPECT_EQ(pool.IdleCount("CoinFly"), 1u);
  EXPECT_EQ(completed, std::vector<platform::GameObject*>{coin});

  // An idle object can be destroyed from outside. After the step it no longer counts as idle, and
  // the next Get makes a new one.
  coin->Destroy();
  scene.engine.Step(0.0);
  EXPECT_EQ(pool.IdleCount("CoinFly"), 0u);
  platform::GameObject* fresh = pool.Get("CoinFly");
  ASSERT_NE(fresh, nullptr);
  pool.RecycleRecycle(0.2, "CoinFly", *fresh);
  // Destroyed while its delayed return is pending. When the delay ends, nothing is put into the
  // pool.
  fresh->Destroy();
  scene.Run(0.4);
  EXPECT_EQ(pool.IdleCount("CoinFly"), 0u);
}

TEST_F(GameEffectsTest, PreInstantiationMakesOneObjectAFrame) {
  SceneObjectPool& pool = SceneObjectPool::Instance();
  pool.SetInstantiator(&instantiator);
  pool.RegisterTemplate("Effect/CoinFly");
  // Starting the task creates nothing yet. One object appears per engine step, which spreads the
  // cost over frames, even when the step has zero length.
  pool.StartTask(pool.PreInstantiateObjects("CoinFly", 3));
  EXPECT_EQ(pool.IdleCount("CoinFly"), 0u);
  scene.engine.Step(0.0);
  EXPECT_EQ(pool.IdleCount("CoinFly"), 1u);
  scene.engine.Step(0.0);
  scene.engine.Step(0.0);
  EXPECT_EQ(pool.IdleCount("CoinFly"), 3u);
}

}  // namespace
}  // namespace escape
