/*
 * Runs the integer, text and float label filters through one table of cases, then checks how
 * method texts read back and how UserLabels stores typed values. Each case builds a filter from
 * targets and a method, stores one label under the filter's field and asks CheckIfItPasses. A
 * label passes only if it has the filter's own type, and for Equal and the text methods one
 * fitting target is enough.
 */
#include "playerdata/FloatNumberLabelFilter.h"
#include "playerdata/IntegerNumberLabelFilter.h"
#include "playerdata/StringNumberLabelFilter.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace escape {
namespace {

struct FilterCase {
  const char* name;
  // A factory and not a filter, because an initializer list copies its elements and a unique_ptr
  // cannot be copied. It also delays construction until the log capture is running.
  std::function<std::unique_ptr<IUserLabelFilter>()> make;
  UserLabelValue label;
  bool passes;
};

std::function<std::unique_ptr<IUserLabelFilter>()> Int(std::vector<int> targets, const char* method) {
  // The targets are captured by value and so outlive the helper's argument. The method is only a
  // pointer, which holds because callers pass string literals.
  return [=] { return std::make_unique<IntegerNumberLabelFilter>("f", "field", targets, method); };
}
std::function<std::unique_ptr<IUserLabelFilter>()> Text(std::vector<std::string> targets,
                                                        const char* method) {
  return [=] { return std::make_unique<StringNumberLabelFilter>("f", "field", targets, method); };
}
std::function<std::unique_ptr<IUserLabelFilter>()> Float(std::vector<float> targets, const char* method) {
  return [=] { return std::make_unique<FloatNumberLabelFilter>("f", "field", targets, method); };
}

TEST(UserLabelFilterTest, EveryMethodOfEveryType) {
  // Between is open at both ends and needs exactly two targets: for 10 and 20, 11 and 19 pass,
  // while 10 and 20 fail, as does 15 with one target or three. A method may be given by number, so
  // "2" is Greater for integers. Unknown names and numbers out of range fall back to Equal or
  // Full: "9" compares "a" with "banana" in full and fails. An empty label fails even where a
  // plain contains test would pass.
  const std::vector<FilterCase> cases = {
      {"int Equal hit", Int({3, 5}, "Equal"), 5, true},
      {"int Equal miss", Int({3, 5}, "Equal"), 4, false},
      {"int Between low end", Int({10, 20}, "Between"), 10, false},
      {"int Between inside low", Int({10, 20}, "Between"), 11, true},
      {"int Between inside high", Int({10, 20}, "Between"), 19, true},
      {"int Between high end", Int({10, 20}, "Between"), 20, false},
      {"int Between three targets", Int({10, 20, 30}, "Between"), 15, false},
      {"int Between one target", Int({10}, "Between"), 15, false},
      {"int Greater", Int({10}, "Greater"), 11, true},
      {"int Greater equal", Int({10}, "Greater"), 10, false},
      {"int Less", Int({10}, "Less"), 9, true},
      {"int Less equal", Int({10}, "Less"), 10, false},
      {"int method by number", Int({10}, "2"), 11, true},
      {"int unknown method is Equal", Int({7}, "Bigger"), 7, true},
      {"int method name is case-sensitive", Int({7}, "greater"), 8, false},
      {"int on a text label", Int({1}, "Equal"), std::string("1"), false},
      {"int on a float label", Int({1}, "Equal"), 1.0f, false},
      {"int on none", Int({0}, "Equal"), std::monostate{}, false},
      {"int without targets", Int({}, "Greater"), 5, false},
      {"text Full ignores case", Text({"US"}, "Full"), std::string("us"), true},
      {"text Full miss", Text({"US", "CA"}, "Full"), std::string("gb"), false},
      {"text LabelContainTarget", Text({"face"}, "LabelContainTarget"), std::string("Facebook Ads"), true},
      {"text LabelContainTarget miss", Text({"google"}, "LabelContainTarget"), std::string("facebook"),
       false},
      {"text TargetContainLabel", Text({"Facebook Ads"}, "TargetContainLabel"), std::string("book"), true},
      {"text LabelStartWithTarget", Text({"per-1"}, "LabelStartWithTarget"), std::string("per-15"), true},
      {"text LabelStartWithTarget miss", Text({"per-2"}, "LabelStartWithTarget"), std::string("per-15"),
       false},
      {"text TargetStartWithLabel", Text({"per-100"}, "TargetStartWithLabel"), std::string("PER-10"), true},
      {"text any target", Text({"x", "y", "us"}, "Full"), std::string("US"), true},
      {"text unknown method is Full", Text({"us"}, "Equals"), std::string("us"), true},
      {"text method by number", Text({"a"}, "1"), std::string("banana"), true},
      {"text out-of-range number is Full", Text({"a"}, "9"), std::string("banana"), false},
      {"text empty label", Text({"us"}, "TargetContainLabel"), std::string(""), false},
      {"text on an int label", Text({"1"}, "Full"), 1, false},
      {"float Between", Float({1.5f, 2.5f}, "Between"), 2.0f, true},
      {"float Between end", Float({1.5f, 2.5f}, "Between"), 2.5f, false},
      {"float Greater", Float({1.5f}, "Greater"), 1.75f, true},
      {"float Less", Float({1.5f}, "Less"), 1.75f, false},
      {"float on an int label", Float({1.5f}, "Greater"), 2, false},
  };
  // Must exist before the loop, as the warning checked at the end comes from a case inside it.
  platform::ScopedLogCapture log;
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.name);
    UserLabels labels;
    // With std::monostate the label is present but has no value, which is a different case from
    // the empty set below.
    labels.SetValue("field", c.label);
    EXPECT_EQ(c.make()->CheckIfItPasses(labels), c.passes);
  }
  UserLabels empty;
  // A field that was never set fails like one of the wrong type.
  EXPECT_FALSE(Int({1}, "Equal")()->CheckIfItPasses(empty));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "unknown method \"Bigger\""));
}

TEST(UserLabelFilterTest, TheMethodTextReadsBackAsItsName) {
  // The number "3" is turned into the method at construction, so the name comes back, not the text
  // passed in.
  IntegerNumberLabelFilter filter("f", "field", {1}, "3");
  EXPECT_EQ(filter.GetFilterMethod(), "Less");
  EXPECT_EQ(filter.CheckMethod(), IntegerNumberLabelFilter::CheckMethodType::Less);
  filter.SetFilterMethod("Between");
  EXPECT_EQ(filter.GetFilterMethod(), "Between");
  EXPECT_EQ(StringNumberLabelFilter("f", "field", {"a"}, "nonsense").GetFilterMethod(), "Full");
}

TEST(UserLabelFilterTest, LabelsAreReadOnlyByTheirOwnType) {
  UserLabels labels;
  labels.SetValue("level", 12);
  labels.SetValue("none", std::monostate{});
  // Setting a name again replaces its value, so level reads 13 and counts once.
  labels.SetValue("level", 13);
  int level = 0;
  EXPECT_TRUE(labels.TryGetLabel("level", level));
  EXPECT_EQ(level, 13);
  // A failed read overwrites the output with an empty value: "x" becomes "" here, and 13 becomes 0
  // below. A default put there beforehand does not survive.
  std::string text = "x";
  EXPECT_FALSE(labels.TryGetLabel("level", text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(labels.TryGetLabel("none", level));
  EXPECT_EQ(level, 0);
  // The label without a value still counts as an entry, next to level.
  EXPECT_EQ(labels.Labels().size(), 2u);
  EXPECT_EQ(UserLabels::ValueText(std::monostate{}), "");
  EXPECT_EQ(UserLabels::ValueText(1.5f), "1.5");
}

}  // namespace
}  // namespace escape
