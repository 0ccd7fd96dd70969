#include "platform/system/InstallationId.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/ScopedTempFolder.h"

namespace platform {
namespace {

TEST(InstallationIdTest, TheFirstRunMakesAnIdThatEveryLaterRunReads) {
  testing::ScopedTempFolder data;
  const std::filesystem::path file = data.Path() / "nested" / "device_id";
  const std::string made = InstallationId::LoadOrCreate(file);
  EXPECT_EQ(made.size(), 36u);
  EXPECT_EQ(InstallationId::LoadOrCreate(file), made);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".partial"));
}

TEST(InstallationIdTest, AFileWithoutAnIdIsReplacedByANewOne) {
  testing::ScopedTempFolder data;
  const std::filesystem::path file = data.Path() / "device_id";
  for (const char* content :
       {"", "not an id", "2C1465DF-93A3-4AAE-8C5E-A98CD7742881", "2c1465df93a34aae8c5ea98cd7742881xxxx"}) {
    std::ofstream(file) << content;
    const std::string made = InstallationId::LoadOrCreate(file);
    EXPECT_NE(made, content);
    EXPECT_EQ(InstallationId::LoadOrCreate(file), made) << content;
  }
}

TEST(InstallationIdTest, AnUnwritableFolderGivesAnIdForThisRunOnly) {
  testing::ScopedTempFolder data;
  std::ofstream(data.Path() / "a_file") << "x";
  const std::string made = InstallationId::LoadOrCreate(data.Path() / "a_file" / "device_id");
  EXPECT_EQ(made.size(), 36u);
}

}  // namespace
}  // namespace platform
