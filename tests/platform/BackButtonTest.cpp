/*
 * Tests that back presses, queued for a coming frame, are delivered to handlers while the engine
 * steps. Each handler belongs to a component and drops out when that component's object is
 * destroyed. The journal records which handlers ran and in what order.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/BackButton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

using Journal = std::vector<std::string>;

class Screen : public Component {};

class BackButtonTest : public ::testing::Test {
 protected:
  Screen& AddScreen(const std::string& name) { return *engine.CreateObject(name).AddComponent<Screen>(); }

  Journal journal;
  Engine engine;
  // Declared after the engine it is built on, so it is also destroyed first.
  BackButton back_button{engine};
};

TEST_F(BackButtonTest, APressReachesTheLiveHandlersInItsFrameInTheOrderAdded) {
  Screen& home = AddScreen("Home");
  Screen& dialog = AddScreen("Dialog");
  back_button.AddHandler(
      home, [&] { journal.push_back("home@" + std::to_string(engine.GetClock().FrameCount())); });
  back_button.AddHandler(dialog, [&] { journal.push_back("dialog"); });
  // Press() is due in the next frame and Press(3) in the third. Dialog is destroyed in between, so
  // only Home hears the later press.
  back_button.Press(3);
  back_button.Press();

  engine.Step(0.1);
  dialog.GetGameObject().Destroy();
  engine.Step(0.1);
  engine.Step(0.1);

  EXPECT_EQ(journal, (Journal{"home@1", "dialog", "home@3"}));
  EXPECT_EQ(back_button.PendingCount(), 0u);
  EXPECT_EQ(back_button.HandlerCount(), 1u);
}

TEST_F(BackButtonTest, HandlersChangedDuringAPressTakeEffectAsDocumented) {
  Screen& first = AddScreen("First");
  Screen& second = AddScreen("Second");
  back_button.AddHandler(first, [&] {
    journal.push_back("first");
    // A removal during a press takes effect at once, so "second" stays silent, while a handler
    // added now waits for a later press.
    back_button.RemoveHandlers(second);
    back_button.AddHandler(first, [&] { journal.push_back("added"); });
    throw std::runtime_error("broken handler");
  });
  back_button.AddHandler(second, [&] { journal.push_back("second"); });
  ScopedLogCapture log;

  back_button.Press();
  engine.Step(0.1);
  EXPECT_EQ(journal, (Journal{"first"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken handler"));

  journal.clear();
  // Drops both handlers of this owner, the throwing one and the one it added, which is why only
  // "again" follows.
  back_button.RemoveHandlers(first);
  back_button.AddHandler(first, [&] { journal.push_back("again"); });
  back_button.Press();
  engine.Step(0.1);
  EXPECT_EQ(journal, (Journal{"again"}));
}

}  // namespace
}  // namespace platform
