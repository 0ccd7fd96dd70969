/*
 * Checks the plain singleton, which needs no engine: lazy construction, a reentrant Instance()
 * call, and the registry reset that drops instances of different types together.
 */
#include "framework/Singleton.h"

#include <gtest/gtest.h>

namespace escape {
namespace {

class CountingManager : public Singleton<CountingManager> {
 public:
  static inline int constructed = 0;
  static inline CountingManager* seen_during_create = nullptr;
  CountingManager() { ++constructed; }

 protected:
  // Calls Instance() while creation is still under way. The object must already be registered by
  // then, or this call would start a second construction.
  void OnInstanceCreate() override { seen_during_create = &Instance(); }
};

class SecondManager : public Singleton<SecondManager> {
  // The constructor is private, so the base needs friendship to build the object.
  friend class Singleton<SecondManager>;
  SecondManager() = default;
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { CountingManager::constructed = 0; }
  // Instances outlive a test unless they are dropped here, and the check that none exists yet
  // would then depend on test order.
  void TearDown() override { SingletonRegistry::ResetAll(); }
};

TEST_F(SingletonTest, MadeOnFirstUseOnceAndReentrantInstanceGivesTheSameObject) {
  EXPECT_FALSE(CountingManager::HasInstance());
  CountingManager& first = CountingManager::Instance();
  CountingManager& again = CountingManager::Instance();
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(CountingManager::constructed, 1);
  EXPECT_EQ(CountingManager::seen_during_create, &first);
}

TEST_F(SingletonTest, RegistryResetDropsEveryInstanceAndTheNextUseMakesANewOne) {
  CountingManager::Instance();
  SecondManager::Instance();
  SingletonRegistry::ResetAll();
  EXPECT_FALSE(CountingManager::HasInstance());
  EXPECT_FALSE(SecondManager::HasInstance());

  CountingManager::Instance();
  EXPECT_EQ(CountingManager::constructed, 2);
}

}  // namespace
}  // namespace escape
