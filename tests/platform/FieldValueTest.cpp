/*
 * Checks how JSON becomes a typed value: a read gives a value when the JSON has the right kind and
 * fits the type, and an empty optional otherwise. Boxes are read from an object whose centre comes
 * with either a full size or half extents.
 */
#include "platform/template/FieldValue.h"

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
  // 4294967296 is 2^32, so a plain narrowing to a 32-bit int would give 0 instead of a refusal.
  EXPECT_FALSE(FieldValue::Read<int>(Json(4294967296LL)));
  EXPECT_FALSE(FieldValue::Read<int>(Json("3")));
  EXPECT_EQ(FieldValue::Read<Kind>(Json(1)), Kind::B);
  // The enum is stored in 8 bits: 300 cut to a byte would be 44, so the range must be checked
  // before the cast.
  EXPECT_FALSE(FieldValue::Read<Kind>(Json(300)));
  EXPECT_FALSE(FieldValue::Read<bool>(Json(1)));
  EXPECT_EQ(FieldValue::Read<bool>(Json(true)), true);
  EXPECT_EQ(FieldValue::Read<double>(Json(2)), 2.0);
  EXPECT_EQ(FieldValue::Read<std::string>(Json("x")), "x");
  EXPECT_EQ(FieldValue::Read<Vector2>(Json::parse("[1, 2]")), (Vector2{1, 2}));
  EXPECT_FALSE(FieldValue::Read<Vector3>(Json::parse("[1, 2]")));
  // With three numbers alpha becomes 1; a fourth number replaces it.
  EXPECT_EQ(FieldValue::Read<Color>(Json::parse("[1, 0, 0]")), (Color{1, 0, 0, 1}));
  EXPECT_EQ(FieldValue::Read<Color>(Json::parse("[1, 0, 0, 0.5]")), (Color{1, 0, 0, 0.5}));
  EXPECT_FALSE(FieldValue::Read<Color>(Json::parse("[1, \"0\", 0]")));
  EXPECT_EQ(FieldValue::Read<std::vector<int>>(Json::parse("[1, 2, 3]")), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(FieldValue::Read<std::vector<int>>(Json::parse("[1, 2.5]")));
}

TEST(FieldValueTest, BoundsTakeASizeOrExtentsButNotBoth) {
  const auto by_size = FieldValue::Read<Bounds>(Json::parse(R"({"center": [0, 1, 0], "size": [2, 4, 6]})"));
  ASSERT_TRUE(by_size.has_value());
  // Extents are half the size: (2, 4, 6) becomes (1, 2, 3).
  EXPECT_EQ(by_size->extents, (Vector3{1, 2, 3}));
  const auto by_extents =
      FieldValue::Read<Bounds>(Json::parse(R"({"center": [0, 1, 0], "extents": [1, 2, 3]})"));
  ASSERT_TRUE(by_extents.has_value());
  // The maximum is centre plus extents: (0 + 1, 1 + 2, 0 + 3).
  EXPECT_EQ(by_extents->Max(), (Vector3{1, 3, 3}));
  EXPECT_FALSE(FieldValue::Read<Bounds>(
      Json::parse(R"({"center": [0, 0, 0], "size": [1, 1, 1], "extents": [1, 1, 1]})")));
  EXPECT_FALSE(FieldValue::Read<Bounds>(Json::parse(R"({"size": [1, 1, 1]})")));
  EXPECT_FALSE(FieldValue::Read<Bounds>(Json::parse(R"({"center": [0, 0], "size": [1, 1, 1]})")));
}

}  // namespace
}  // namespace platform
