/*
 * Covers the small framework helpers for text, lists, maps, enums, curves, components and colours
 * with direct calls and exact results. The cases concentrate on odd input, such as malformed
 * numbers, empty lists, mismatched arrays and absent components, since the helpers differ there
 * between throwing, returning null and leaving data alone. Tests that need scene objects build
 * their own engine, so they do not depend on each other.
 */
#include "framework/DictionaryBaseSerializable.h"
#include "framework/ExtendColor.h"
#include "framework/ExtendComponent.h"
#include "framework/ExtendDictionary.h"
#include "framework/ExtendEnum.h"
#include "framework/ExtendList.h"
#include "framework/ExtendString.h"
#include "framework/MBezier.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include "playerdata/PropType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace escape {
namespace {

TEST(ExtendStringTest, IntegerListsAndGrids) {
  // A leading plus sign and a blank before a number are accepted.
  EXPECT_EQ(ExtendString::ToIntNumber("3,-5,+7, 12", ','), (std::vector<int>{3, -5, 7, 12}));
  EXPECT_EQ(ExtendString::ToIntNumber("3:5|7:2", 2, '|', ':'),
            (std::vector<std::vector<int>>{{3, 5}, {7, 2}}));
  // Columns beyond the requested two are dropped, so the 9 is ignored. A row with too few is an
  // error.
  EXPECT_EQ(ExtendString::ToIntNumber("3:5:9|7:2", 2, '|', ':'),
            (std::vector<std::vector<int>>{{3, 5}, {7, 2}}));
}

TEST(ExtendStringTest, MalformedNumberTextsAreErrorsNamingThePart) {
  // The texts cover an empty list, an empty part in the middle or at the end, letters, trailing
  // characters, and a number too large for an int. None of them is skipped or read as 0.
  const std::vector<std::string> lists = {"", "1,,2", "1,", "1,a", "1,2x", "99999999999"};
  for (const std::string& text : lists) {
    EXPECT_THROW(ExtendString::ToIntNumber(text, ','), std::invalid_argument) << text;
  }
  try {
    ExtendString::ToIntNumber("3:5|7", 2, '|', ':');
    FAIL() << "a short row must be refused";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("row '7'"), std::string::npos);
  }
  // The trailing row separator creates an empty last row, which is refused like any other short
  // row.
  EXPECT_THROW(ExtendString::ToIntNumber("3:5|", 2, '|', ':'), std::invalid_argument);
}

TEST(ExtendStringTest, PriceParts) {
  // Both indexes are inclusive: the 4 stands at 3 and the last 9 at 6. A text without digits gives
  // -1 for both.
  EXPECT_EQ(ExtendString::FindFirstAndLastDigitIndex("US$4.99"), std::make_pair(3, 6));
  EXPECT_EQ(ExtendString::FindFirstAndLastDigitIndex("free"), std::make_pair(-1, -1));
  struct Case {
    const char* price;
    const char* symbol;
    const char* number;
  };
  // The later of two different separators is the decimal one, so "1.234,56" becomes 1234.56. A
  // single comma before three digits groups thousands, as in "1,200", but before two digits it is
  // the decimal mark, as in "4,99". A dot stays decimal even before three digits, as in "0.990".
  const std::vector<Case> cases = {
      {"US$4.99", "US$", "4.99"},
      {"1.234,56 €", " €", "1234.56"},
      {"$1,234.56", "$", "1234.56"},
      {"¥1,200", "¥", "1200"},
      {"₩12,000,000", "₩", "12000000"},
      {"4,99 €", " €", "4.99"},
      {"CHF 1'234.50", "CHF ", "1234.50"},
      {"0.990 KWD", " KWD", "0.990"},
      {"1 234,56 zł", " zł", "1234.56"},
      {"Rp 15000", "Rp ", "15000"},
      {"free", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    // The symbol keeps the blank next to it, so putting the text together again needs no extra
    // space.
    EXPECT_EQ(ExtendString::GetPriceSymbol(c.price), c.symbol) << c.price;
    EXPECT_EQ(ExtendString::ConvertPriceStringToFloat(c.price), c.number) << c.price;
  }
}

TEST(ExtendListTest, RandomPicksAnElementAndShuffleKeepsTheElements) {
  const std::vector<int> single = {42};
  EXPECT_EQ(ExtendList::Random(single), 42);
  const std::vector<int> several = {1, 2, 3};
  const int picked = ExtendList::Random(several);
  EXPECT_TRUE(picked >= 1 && picked <= 3);
  // An empty list has no element to return, so the call throws, while shuffling an empty list does
  // nothing.
  EXPECT_THROW(ExtendList::Random(std::vector<int>{}), std::out_of_range);

  std::vector<int> shuffled = {1, 2, 3, 4, 5, 6, 7, 8};
  ExtendList::SortRandom(shuffled);
  // The shuffled order cannot be predicted, so sorting first checks just that no element was lost
  // or doubled.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<int> empty;
  ExtendList::SortRandom(empty);
  EXPECT_TRUE(empty.empty());
}

TEST(ExtendDictionaryTest, GetOrCreateAddsADefaultOnlyWhenAbsent) {
  std::map<int, std::vector<int>> lists;
  // The result refers to the stored list, so the push reaches the map. The second call finds the
  // same entry and adds to it.
  ExtendDictionary::GetOrCreate(lists, 3).push_back(1);
  ExtendDictionary::GetOrCreate(lists, 3).push_back(2);
  EXPECT_EQ(lists.at(3), (std::vector<int>{1, 2}));
  EXPECT_EQ(lists.size(), 1u);
}

TEST(ExtendEnumTest, PrintsNameThenEveryValue) {
  const std::array<PropType, 3> values = {PropType::Money, PropType::Revive, PropType::HomeBattlePass};
  // Lines follow the order of the given array, not the numeric values, and no line break follows
  // the last one.
  EXPECT_EQ(ExtendEnum::PrintEnumInfo<PropType>("PropType", values, PropTypeName),
            "PropType:\nMoney = 0\nRevive = -1\nHomeBattlePass = 100");
}

// Stores ints as their decimal texts, to show the storage conversion.
class TextStoredDictionary final : public DictionaryBaseSerializable<std::string, int, std::string> {
 protected:
  // Writes into an existing slot and does not grow the array, so the storage must already have a
  // slot for every index passed in.
  void SetValue(std::vector<std::string>& storage, std::size_t index, const int& value) override {
    storage[index] = std::to_string(value);
  }
  int GetValue(const std::vector<std::string>& storage, std::size_t index) const override {
    // Text that does not start with a number makes stoi throw, and the exception leaves the
    // conversion.
    return std::stoi(storage[index]);
  }
};

// Returns the found value or the fallback, so an expectation can compare values without
// dereferencing a null pointer for an absent key.
template <typename Dictionary, typename Key>
auto ValueOr(const Dictionary& dictionary, const Key& key, decltype(*dictionary.Find(key)) fallback) {
  const auto* value = dictionary.Find(key);
  return value != nullptr ? *value : fallback;
}

TEST(DictionarySerializableTest, ParallelArraysRoundTripInEntryOrder) {
  TextStoredDictionary dictionary;
  dictionary.Set("b", 2);
  dictionary.Set("a", 1);
  // Setting an existing key replaces its value but keeps its place, so "b" is still stored before
  // "a".
  dictionary.Set("b", 3);
  dictionary.OnBeforeSerialize();
  EXPECT_EQ(*dictionary.StoredKeys(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(*dictionary.StoredValues(), (std::vector<std::string>{"3", "1"}));

  dictionary.SetStoredArrays(std::vector<std::string>{"x", "y", "x"},
                             std::vector<std::string>{"1", "2", "9"});
  // Loading replaces the old entries, so "b" is gone. The key "x" occurs twice and the later value
  // 9 wins, which leaves two entries. The stored arrays are released afterwards.
  dictionary.OnAfterDeserialize();
  EXPECT_EQ(dictionary.Count(), 2u);
  EXPECT_EQ(ValueOr(dictionary, std::string("x"), -1), 9);
  EXPECT_EQ(ValueOr(dictionary, std::string("y"), -1), 2);
  EXPECT_EQ(dictionary.Find("b"), nullptr);
  EXPECT_FALSE(dictionary.StoredKeys().has_value());
}

TEST(DictionarySerializableTest, MismatchedOrMissingArraysLeaveTheEntriesAlone) {
  DictionarySerializable<int, float> dictionary;
  dictionary.Set(1, 0.5f);
  // Two keys with one value cannot be paired, so loading changes nothing. The same holds when the
  // key array is absent altogether.
  dictionary.SetStoredArrays(std::vector<int>{2, 3}, std::vector<float>{1.0f});
  dictionary.OnAfterDeserialize();
  dictionary.SetStoredArrays(std::nullopt, std::vector<float>{1.0f});
  dictionary.OnAfterDeserialize();
  EXPECT_EQ(dictionary.Count(), 1u);
  EXPECT_EQ(ValueOr(dictionary, 1, -1.0f), 0.5f);
}

TEST(MBezierTest, EndsMiddleAndSinglePrecision) {
  const platform::Vector3 p0(0, 0, 0);
  const platform::Vector3 p1(2, 4, -2);
  const platform::Vector3 p2(4, 0, 1);
  EXPECT_EQ(MBezier::GetPoint(0.0f, p0, p1, p2), p0);
  EXPECT_EQ(MBezier::GetPoint(1.0f, p0, p1, p2), p2);
  // The middle weighs the points by 0.25, 0.5 and 0.25. For z that is 0.5 * -2 + 0.25 * 1 = -0.75.
  EXPECT_EQ(MBezier::GetPoint(0.5f, p0, p1, p2), platform::Vector3(2, 2, -0.75));
  const platform::Vector3 point = MBezier::GetPoint(0.1f, {0.1, 0, 0}, {0, 0, 0}, {0, 0, 0});
  // The coordinate survives a trip through float unchanged, so the point is computed in single
  // precision although it is stored as double. The value itself is 0.9 * 0.9 * 0.1 = 0.081.
  EXPECT_EQ(point.x, static_cast<double>(static_cast<float>(point.x)));
  EXPECT_NEAR(point.x, 0.081, 1e-7);
}

// An empty component that marks an object in lookups and, unlike Image, brings no RectTransform
// with it.
class Marker final : public platform::Component {};

TEST(ExtendComponentTest, ScaleFindAndDestroy) {
  platform::Engine engine;
  platform::GameObject& panel = engine.CreateObject("Panel");
  panel.GetTransform().SetLocalScale({3, 3, 7});
  // Sets x and y to the same factor and leaves z at 7.
  ExtendComponent::SetScale(panel.GetTransform(), 0.5f);
  EXPECT_EQ(panel.GetTransform().LocalScale(), platform::Vector3(0.5, 0.5, 7));

  platform::GameObject& title = engine.CreateObject("Title", &engine.CreateObject("Top", &panel));
  Marker* marker = title.AddComponent<Marker>();
  EXPECT_EQ(ExtendComponent::FindComponent<Marker>(panel.GetTransform(), "Top/Title"), marker);
  // An existing object without the component gives null, just as an unknown path does.
  EXPECT_EQ(ExtendComponent::FindComponent<Marker>(panel.GetTransform(), "Top"), nullptr);
  EXPECT_EQ(ExtendComponent::FindComponent<Marker>(panel.GetTransform(), "Missing"), nullptr);

  // Taken before the destruction, because title and marker must not be used once the object is
  // gone.
  const auto handle = title.Handle();
  // Takes a component but destroys its whole object, which is seen to be gone after the next step.
  ExtendComponent::DestroySelf(*marker);
  engine.Step(0.1);
  EXPECT_FALSE(handle.IsAlive());
}

TEST(ExtendComponentTest, RectOfTheRectTransformOrAnEmptyOneWhenThereIsNone) {
  platform::Engine engine;
  platform::GameObject& button = engine.CreateObject("Button");
  platform::Image* image = button.AddComponent<platform::Image>();
  button.GetComponent<platform::RectTransform>()->SetSizeDelta({200, 80});
  // The rectangle is measured from the pivot in the centre, so a size of 200 by 80 starts at -100,
  // -40.
  EXPECT_EQ(ExtendComponent::Rect(*image), (platform::Rect{-100, -40, 200, 80}));

  platform::ScopedLogCapture capture;
  Marker* plain = engine.CreateObject("Plain").AddComponent<Marker>();
  // Without a RectTransform the result is an empty rectangle and an error line, so the caller gets
  // no exception.
  EXPECT_EQ(ExtendComponent::Rect(*plain), platform::Rect{});
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "has no RectTransform"));
}

TEST(ExtendColorTest, SetAlphaKeepsTheColourAndReturnsTheGraphic) {
  platform::Engine engine;
  platform::Image* image = engine.CreateObject("Mask").AddComponent<platform::Image>();
  image->SetColor({0.2, 0.4, 0.6, 1});
  // Returns the graphic it was given, not a copy, so calls can be chained. Only the fourth channel
  // changes.
  EXPECT_EQ(&ExtendColor::SetAlpha(*image, 0.5f), image);
  EXPECT_EQ(image->GetColor(), (platform::Color{0.2, 0.4, 0.6, 0.5}));
}

}  // namespace
}  // namespace escape
