/*
 * Checks the simulated device's default values and its guards on screen size and safe area. The
 * safe area reads back clipped to the current screen, so changing the screen size can change it
 * too.
 */
#include "platform/core/Device.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DeviceTest, DefaultsAndSettableValues) {
  Device device;
  EXPECT_EQ(device.ScreenWidth(), 720);
  EXPECT_EQ(device.ScreenHeight(), 1280);
  EXPECT_EQ(device.ApplicationVersion(), ESCAPE_VERSION);
  EXPECT_EQ(device.SystemLanguage(), "English");
  EXPECT_EQ(device.SafeArea(), (Rect{0, 0, 720, 1280}));
  device.SetSystemLanguage("Japanese");
  EXPECT_EQ(device.SystemLanguage(), "Japanese");
  ScopedLogCapture capture;
  // A zero width refuses the whole call, so the old width stays.
  device.SetScreenSize(0, 100);
  EXPECT_EQ(device.ScreenWidth(), 720);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "screen size 0x100 refused"));
}

TEST(DeviceTest, SafeAreaIsClippedToTheScreen) {
  Device device;
  device.SetSafeArea({0, 60, 720, 1180});
  EXPECT_EQ(device.SafeArea(), (Rect{0, 60, 720, 1180}));
  device.SetScreenSize(720, 1000);
  // The area starts at 60 and the screen now ends at 1000, so the height of 1180 is cut to 940.
  EXPECT_EQ(device.SafeArea(), (Rect{0, 60, 720, 940}));
  device.SetSafeArea({-10, -10, 2000, 2000});
  EXPECT_EQ(device.SafeArea(), (Rect{0, 0, 720, 1000}));
}

}  // namespace
}  // namespace platform
