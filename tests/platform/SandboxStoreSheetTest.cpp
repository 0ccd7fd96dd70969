/*
 * Drives the sandbox purchase sheet through a real UI scene with simulated taps. A purchase begun
 * on the store shows up on the sheet at the next engine step, and a tap on a button carries the
 * answer back to the store. The sheet hides again once the question is answered.
 */
#include "platform/store/SandboxStoreSheet.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/store/SandboxStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerInput.h"

namespace platform {
namespace {

class SandboxStoreSheetTest : public ::testing::Test {
 protected:
  SandboxStoreSheetTest() {
    store_.Initialize({{"coins", 1.99}}, nullptr);
    sheet_ = scene_.engine.CreateObject("Sheet", scene_.root).AddComponent<SandboxStoreSheet>(store_);
  }

  // Throws on a wrong path, so a renamed part fails the test with its name instead of a null
  // dereference.
  GameObject& Part(const std::string& path) const {
    GameObject* part = sheet_->GetGameObject().FindChild("SandboxStoreSheet/Panel/" + path);
    if (part == nullptr) {
      throw std::logic_error("no " + path);
    }
    return *part;
  }
  // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre. The events are only
  // queued; the step at the end delivers them.
  void Tap(const std::string& path) {
    const auto corners = Part(path).GetComponent<RectTransform>()->WorldCorners();
    const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    pointer_.Enqueue(PointerEventKind::Down, centre);
    pointer_.Enqueue(PointerEventKind::Up, centre);
    scene_.engine.Step(0.016);
  }

  // Declaration order matters: the store takes the orders and the pointer input takes the scene's
  // engine when they are constructed.
  PreferenceStore orders_ = PreferenceStore::InMemory();
  SandboxStore store_{orders_};
  testing::UiTestScene scene_;
  PointerInput pointer_{scene_.engine};
  SandboxStoreSheet* sheet_ = nullptr;
};

TEST_F(SandboxStoreSheetTest, TheSheetShowsTheWaitingPurchaseAndPassesTheAnswerOn) {
  scene_.engine.Step(0.016);
  EXPECT_FALSE(sheet_->IsShown());
  ASSERT_TRUE(store_.BeginPurchase("coins"));
  scene_.engine.Step(0.016);
  ASSERT_TRUE(sheet_->IsShown());
  EXPECT_EQ(Part("Product").GetComponent<Label>()->Text(), "coins");
  EXPECT_EQ(Part("Price").GetComponent<Label>()->Text(), "$1.99");
  Tap("Buy");
  EXPECT_FALSE(sheet_->IsShown());
  EXPECT_EQ(store_.AwaitingAnswer(), nullptr);
  // The bought order stays listed because nothing here finishes it.
  EXPECT_EQ(store_.UnfinishedTransactionIds(), std::vector<std::string>{"sandbox.1"});

  ASSERT_TRUE(store_.BeginPurchase("coins"));
  scene_.engine.Step(0.016);
  Tap("Cancel");
  EXPECT_FALSE(sheet_->IsShown());
  EXPECT_EQ(store_.AwaitingAnswer(), nullptr);
  // Still just the order from the first purchase: a cancelled one leaves no transaction behind.
  EXPECT_EQ(store_.UnfinishedTransactionIds().size(), 1u);
}

}  // namespace
}  // namespace platform
