#include "platform/FieldValue.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

enum class Kind : std::uint8_t { A = 0, B = 1 };

TEST(FieldValueTest, ReadsOnlyValuesThatFitTheType) {
  EXPECT_EQ(FieldValue::Read<int>(Json(3)), 3);
  EXPECT_EQ(FieldValue::Read<int>(Json(3.0)), 3);
  EXPECT_FALSE(FieldValue::Read<int>(Json(2.5)));
  EXPECT_FALSE(FieldValue::Read<int>(Json(4294967296LL)));
  EXPECT_FALSE(FieldValue::Read<int>(Json("3")));
  EXPECT_EQ(FieldValue::Read<Kind>(Json(1)), Kind::B);
  EXPECT_FALSE(FieldValue::Read<Kind>(Json(300)));
  EXPECT_FALSE(FieldValue::Read<bool>(Json(1)));
  EXPECT_EQ(FieldValue::Read<bool>(Json(true)), true);
  EXPECT_EQ(FieldValue::Read<double>(Json(2)), 2.0);
  EXPECT_EQ(FieldValue::Read<std::string>(Json("x")), "x");
  EXPECT_EQ(FieldValue::Read<Vector2>(Json::parse("[1, 2]")), (Vector2{1, 2}));
  EXPECT_FALSE(FieldValue::Read<Vector3>(Json::parse("[1, 2]")));
  EXPECT_EQ(FieldValue::Read<Color>(Json::parse("[1, 0, 0]")), (Color{1, 0, 0, 1}));
  EXPECT_EQ(FieldValue::Read<Color>(Json::parse("[1, 0, 0, 0.5]")), (Color{1, 0, 0, 0.5}));
  EXPECT_FALSE(FieldValue::Read<Color>(Json::parse("[1, \"0\", 0]")));
  EXPECT_EQ(FieldValue::Read<std::vector<int>>(Json::parse("[1, 2, 3]")), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(FieldValue::Read<std::vector<int>>(Json::parse("[1, 2.5]")));
}

}  // namespace
}  // namespace platform
