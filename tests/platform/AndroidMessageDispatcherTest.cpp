/*
 * Checks how messages posted by object name and method reach their handlers, and what happens to
 * those that cannot. Post only queues a message, and the engine delivers the queue in its input
 * phase, so each test steps the engine before it looks at what was heard. Handlers write to one
 * shared list, whose order shows the order of delivery.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/AndroidMessageDispatcher.h"
#include "platform/android/AndroidMessageObject.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

class AndroidMessageDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.AddUpdater(FramePhase::Input, dispatcher_);
    // Creating the object also registers its three operations under the name "Receiver". Each
    // declares the payload it accepts, so text that is not a JSON object is turned away before
    // OnRecord runs.
    object_ = AndroidMessageObject::Create(
        engine_, dispatcher_, "Receiver",
        {{"OnText", AndroidPayload::Text,
          [this](const std::string& text) { heard_.push_back("text:" + text); }},
         {"OnRecord", AndroidPayload::JsonObject,
          [this](const std::string& text) { heard_.push_back("record:" + text); }},
         {"OnThrow", AndroidPayload::Text,
          [](const std::string&) -> void { throw std::runtime_error("bad"); }}});
  }
  // The dispatcher is declared after the engine and therefore destroyed first, so the engine must
  // let go of it here.
  void TearDown() override { engine_.RemoveUpdater(dispatcher_); }

  Engine engine_;
  AndroidMessageDispatcher dispatcher_;
  WeakHandle<AndroidMessageObject> object_;
  std::vector<std::string> heard_;
};

// Outside input: every bad message is logged and dropped, and the messages after it are still delivered.
TEST_F(AndroidMessageDispatcherTest, BadMessagesAreLoggedAndDropped) {
  struct Case {
    const char* name;
    AndroidMessage message;
    const char* logged;
  };
  // The oversized text is one byte over the limit. The JSON array and null are valid JSON but
  // still refused, because an object is required. The line break in the name is logged as a
  // question mark, which keeps the entry on one line.
  const std::vector<Case> cases = {
      {"unknown object", {"Nobody", "OnText", std::string("x")}, "unknown object 'Nobody'"},
      {"unknown method", {"Receiver", "OnMissing", std::string("x")}, "OnMissing: unknown operation"},
      {"missing text", {"Receiver", "OnText", std::nullopt}, "without text"},
      {"oversized text",
       {"Receiver", "OnText", std::string(AndroidMessageDispatcher::kMaxTextBytes + 1, 'a')},
       "bytes dropped"},
      {"malformed JSON", {"Receiver", "OnRecord", std::string("{\"Status\":")}, "not a JSON object"},
      {"JSON that is no object", {"Receiver", "OnRecord", std::string("[1,2]")}, "not a JSON object"},
      {"JSON null", {"Receiver", "OnRecord", std::string("null")}, "not a JSON object"},
      {"control characters in the name", {std::string("No\nbody"), "OnText", std::string("x")}, "'No?body'"},
      {"throwing handler", {"Receiver", "OnThrow", std::string("x")}, "threw: bad"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard_.clear();
    ScopedLogCapture log;
    dispatcher_.Post(c.message);
    // The good message is queued behind the bad one and must arrive in the same step, even when
    // the handler before it throws.
    dispatcher_.Post({"Receiver", "OnText", std::string("after")});
    engine_.Step(0.016);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_EQ(heard_, std::vector<std::string>{"text:after"});
  }
}

TEST_F(AndroidMessageDispatcherTest, MessagesArriveOnALaterFrameInOrder) {
  dispatcher_.Post({"Receiver", "OnText", std::string("one")});
  dispatcher_.Post({"Receiver", "OnRecord", std::string(R"({"Status":"succ"})")});
  // Posting alone runs no handler.
  EXPECT_TRUE(heard_.empty());
  engine_.Step(0.016);
  EXPECT_EQ(heard_, (std::vector<std::string>{"text:one", R"(record:{"Status":"succ"})"}));
}

TEST_F(AndroidMessageDispatcherTest, AMessagePostedDuringDeliveryWaitsForTheNextFrame) {
  // The relay's handler posts while the queue is being delivered. Its message waits for the second
  // step, and so a handler that keeps posting to itself cannot hold up a frame for ever.
  dispatcher_.Register("Relay", object_, {{"OnRelay", AndroidPayload::Text, [this](const std::string& text) {
                                             dispatcher_.Post({"Receiver", "OnText", text});
                                           }}});
  dispatcher_.Post({"Relay", "OnRelay", std::string("relayed")});
  engine_.Step(0.016);
  EXPECT_TRUE(heard_.empty());
  engine_.Step(0.016);
  EXPECT_EQ(heard_, std::vector<std::string>{"text:relayed"});
}

// An empty component whose handle ties a registration to the life of its object.
class Marker final : public Component {};

TEST_F(AndroidMessageDispatcherTest, AMessageForADestroyedObjectIsDropped) {
  GameObject& plain = engine_.CreateObject("Plain");
  dispatcher_.Register(
      "Plain", plain.AddComponent<Marker>()->Handle(),
      {{"OnText", AndroidPayload::Text, [this](const std::string& text) { heard_.push_back(text); }}});
  plain.Destroy();
  object_->GetGameObject().Destroy();
  // Destruction is completed by this step, so the messages below are posted when both objects are
  // gone.
  engine_.Step(0.016);
  EXPECT_FALSE(dispatcher_.IsRegistered("Receiver"));

  ScopedLogCapture log;
  dispatcher_.Post({"Plain", "OnText", std::string("late")});
  dispatcher_.Post({"Receiver", "OnText", std::string("late")});
  engine_.Step(0.016);
  EXPECT_TRUE(heard_.empty());
  // Both names are reported as destroyed, not as unknown, even though "Receiver" no longer counts
  // as registered.
  EXPECT_TRUE(log.Contains("destroyed object 'Plain'"));
  EXPECT_TRUE(log.Contains("destroyed object 'Receiver'"));
}

}  // namespace
}  // namespace platform
