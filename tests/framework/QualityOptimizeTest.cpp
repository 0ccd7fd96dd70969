/*
 * Gives a device made-up hardware figures, runs Setup under a log capture and checks that they
 * appear in one debug line, while the memory and screen sizes read back from the device stay as
 * set.
 */
#include "framework/QualityOptimize.h"

#include "platform/core/Device.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace escape {
namespace {

TEST(QualityOptimizeTest, SetupReadsTheHardwareAndChangesNothing) {
  platform::Device device;
  device.SetHardware(3072, 2400, 512);
  device.SetScreenSize(1080, 2340);
  platform::ScopedLogCapture capture;
  QualityOptimize::Setup(device);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Debug,
                               "memory 3072 MB, processor 2400 MHz, graphics memory 512 MB"));
  EXPECT_EQ(device.SystemMemorySize(), 3072);
  EXPECT_EQ(device.ScreenWidth(), 1080);
  EXPECT_EQ(device.ScreenHeight(), 2340);
}

}  // namespace
}  // namespace escape
