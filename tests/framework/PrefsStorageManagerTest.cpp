/*
 * Checks a static preference facade against an in-memory store. The fixture binds its own store
 * before a test and unbinds it afterwards, so no binding leaks into the next one. The tests write
 * through the facade and read the store directly to show that keys pass unchanged.
 */
#include "framework/PrefsStorageManager.h"

#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"

#include <gtest/gtest.h>

namespace escape {
namespace {

class PrefsStorageManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { PrefsStorageManager::Bind(store_); }
  void TearDown() override { PrefsStorageManager::Unbind(); }
  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
};

TEST_F(PrefsStorageManagerTest, ValuesGoStraightToTheStoreUnderTheirOwnKeys) {
  EXPECT_EQ(PrefsStorageManager::GetInt("GameBag.props.Money", 7), 7);
  PrefsStorageManager::SetInt("GameBag.props.Money", 120);
  EXPECT_EQ(store_.GetInt("GameBag.props.Money"), 120);
  EXPECT_EQ(PrefsStorageManager::GetInt("GameBag.props.Money", 7), 120);
  PrefsStorageManager::DeleteKey("GameBag.props.Money");
  EXPECT_EQ(PrefsStorageManager::GetInt("GameBag.props.Money", 7), 7);
  EXPECT_FALSE(store_.HasKey("GameBag.props.Money"));

  EXPECT_EQ(PrefsStorageManager::GetString("LanguageIdentify", "English"), "English");
  PrefsStorageManager::SetString("LanguageIdentify", "French");
  EXPECT_EQ(store_.GetString("LanguageIdentify"), "French");
}

TEST_F(PrefsStorageManagerTest, WithoutAStoreReadsGiveTheDefaultAndWritesAreRefusedLoudly) {
  // Undoes the binding made in SetUp; TearDown then unbinds a second time, so Unbind has to accept
  // having nothing bound.
  PrefsStorageManager::Unbind();
  platform::ScopedLogCapture capture;
  PrefsStorageManager::SetInt("GameBag.props.Star", 3);
  // The write above was refused, so this gives the default 1 and not the 3 passed in.
  EXPECT_EQ(PrefsStorageManager::GetInt("GameBag.props.Star", 1), 1);
  EXPECT_EQ(PrefsStorageManager::GetString("LanguageIdentify", "English"), "English");
  EXPECT_TRUE(
      capture.Contains(platform::LogLevel::Error, "PrefsStorageManager.SetInt \"GameBag.props.Star\""));
  EXPECT_FALSE(store_.HasKey("GameBag.props.Star"));
}

}  // namespace
}  // namespace escape
