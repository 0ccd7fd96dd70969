/*
 * Steps an engine by hand and checks when DelayTask callbacks run, and that a stopped one does
 * not. The callbacks append names to a vector in the fixture, so both the order and the number of
 * runs can be compared after a step.
 */
#include "playerdata/DelayTask.h"

#include "framework/SingletonRegistry.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace escape {
namespace {

class DelayTaskTest : public ::testing::Test {
 protected:
  // This body runs before the members are destroyed, so the singletons are reset while the engine
  // and the vector still exist.
  ~DelayTaskTest() override { SingletonRegistry::ResetAll(); }
  platform::Engine engine_;
  std::vector<std::string> ran_;
};

TEST_F(DelayTaskTest, CallbacksRunAfterTheirScaledTimeOrOnTheNextFrameAcrossASceneChange) {
  DelayTask::Start(1.0, [this] { ran_.push_back("after a second"); });
  DelayTask::NextFrame([this] { ran_.push_back("next frame"); });
  platform::GameObject* object = engine_.Find("DelayTask");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Path(), "SingletonRoot/DelayTask");
  engine_.LoadScene("Home");
  // Loading a scene runs neither callback; both still wait for a step.
  EXPECT_TRUE(ran_.empty());

  engine_.Step(0.4);
  EXPECT_EQ(ran_, std::vector<std::string>{"next frame"});
  engine_.GetClock().SetTimeScale(0.5);
  engine_.Step(1.0);
  EXPECT_EQ(ran_, std::vector<std::string>{"next frame"}) << "0.4 + 0.5 scaled seconds";
  // At half speed this adds 0.2, bringing the total from 0.9 to 1.1 and past the one-second delay.
  engine_.Step(0.4);
  EXPECT_EQ(ran_, (std::vector<std::string>{"next frame", "after a second"}));
  // A long extra step shows that neither callback repeats.
  engine_.Step(5.0);
  EXPECT_EQ(ran_.size(), 2u);
}

TEST_F(DelayTaskTest, AStoppedTaskNeverRunsAndItsHandleIsCleared) {
  platform::TaskHandle task = DelayTask::Start(0.5, [this] { ran_.push_back("stopped"); });
  platform::TaskHandle kept = DelayTask::Start(0.5, [this] { ran_.push_back("kept"); });
  EXPECT_TRUE(task.IsRunning());
  DelayTask::Stop(task);
  EXPECT_FALSE(task.IsRunning());
  // Stopping through a handle that is already cleared must have no effect, in particular on the
  // other task.
  DelayTask::Stop(task);
  engine_.Step(1.0);
  EXPECT_EQ(ran_, std::vector<std::string>{"kept"});
  EXPECT_FALSE(kept.IsRunning());
}

}  // namespace
}  // namespace escape
