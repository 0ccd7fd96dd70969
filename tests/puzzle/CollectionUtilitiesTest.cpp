/*
 * Checks two small collection helpers: a counter that keeps a total over its keys, and a random
 * pick without repeats. Draws come from a scripted source that also records the requested bounds,
 * so a test can foretell both the picked elements and the way the input is rearranged. Impossible
 * requests must throw and leave the output untouched.
 */
#include "puzzle/model/CounterDict.h"
#include "puzzle/model/EscapeCollectUtil.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace escape {
namespace {

// Hands out the scripted draws in order and records the bounds it was asked for.
class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::deque<int> draws) : draws_(std::move(draws)) {}
  int RandomInt(int min, int max) {
    asked_.push_back(std::to_string(min) + ".." + std::to_string(max));
    // The script must hold a value for each draw, as front on an empty deque is undefined. Tests
    // with an empty script therefore expect no draw.
    const int value = draws_.front();
    draws_.pop_front();
    return value;
  }
  const std::vector<std::string>& Asked() const { return asked_; }

 private:
  std::deque<int> draws_;
  std::vector<std::string> asked_;
};

TEST(CounterDictTest, CountsPerKeyWithARunningTotal) {
  CounterDict<std::string> counter;
  EXPECT_EQ(counter.AddForKey("a", 2), 2);
  EXPECT_EQ(counter.AddForKey("b", 3), 3);
  // The return value is the key's own new count, here 2 - 1 = 1, while the total over both keys
  // becomes 1 + 3 = 4.
  EXPECT_EQ(counter.AddForKey("a", -1), 1);
  EXPECT_EQ(counter.GetTotalCount(), 4);

  EXPECT_TRUE(counter.RemoveKey("a"));
  // Removing a key takes its remaining count out of the total: 4 - 1 = 3. Removing it again
  // changes nothing.
  EXPECT_EQ(counter.GetTotalCount(), 3);
  EXPECT_FALSE(counter.RemoveKey("a"));
  EXPECT_EQ(counter.GetTotalCount(), 3);
}

TEST(CounterDictTest, KeysKeepTheOrderOfFirstAddition) {
  CounterDict<int> counter;
  counter.AddForKey(30, 1);
  counter.AddForKey(10, 1);
  counter.AddForKey(30, 4);
  counter.AddForKey(20, 1);
  const auto keys = counter.Keys();
  EXPECT_EQ(std::vector<int>(keys.begin(), keys.end()), (std::vector<int>{30, 10, 20}));
}

TEST(RandomNoRepeatElementTest, DrawnElementsGatherAtTheEnd) {
  std::vector<std::string> items = {"A", "B", "C", "D"};
  std::vector<std::string> picked;
  // Draw 1 picks B, which swaps with the last element to give A D C B. Draw 0 among the first
  // three picks A, which swaps with C to give C D A B. The range shrinks from 0..4 to 0..3, so a
  // picked element cannot come up again.
  ScriptedRandom random({1, 0});

  EscapeCollectUtil::RandomNoRepeatElement(items, 2, random, picked);

  EXPECT_EQ(picked, (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(items, (std::vector<std::string>{"C", "D", "A", "B"}));
  EXPECT_EQ(random.Asked(), (std::vector<std::string>{"0..4", "0..3"}));
}

TEST(RandomNoRepeatElementTest, ZeroOrAllElementsNeedNoDraw) {
  ScriptedRandom random({});
  std::vector<std::string> items = {"A", "B", "C"};
  std::vector<std::string> picked = {"kept"};

  EscapeCollectUtil::RandomNoRepeatElement(items, 0, random, picked);
  EXPECT_EQ(picked, (std::vector<std::string>{"kept"}));
  // Taking everything appends the elements in their existing order, after what the output already
  // held.
  EscapeCollectUtil::RandomNoRepeatElement(items, 3, random, picked);
  EXPECT_EQ(picked, (std::vector<std::string>{"kept", "A", "B", "C"}));
  EXPECT_EQ(items, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(random.Asked().empty());
}

TEST(RandomNoRepeatElementTest, AskingForMoreThanThereIsLogsAndThrows) {
  platform::ScopedLogCapture capture;
  ScriptedRandom random({});
  std::vector<int> items = {1, 2, 3};
  std::vector<int> picked;

  try {
    EscapeCollectUtil::RandomNoRepeatElement(items, 4, random, picked);
    FAIL() << "expected a PuzzleError";
  } catch (const PuzzleError& error) {
    EXPECT_STREQ(error.what(), "catchCount > arrayCount");
  }
  EXPECT_TRUE(capture.Contains("The Array count can't less than catchCount."));
  EXPECT_TRUE(picked.empty());
}

TEST(RandomNoRepeatElementTest, ADrawOutsideTheRangeIsRefused) {
  // The upper bound is exclusive: with three items the valid indices are 0 to 2, so a draw of 3 is
  // refused.
  ScriptedRandom random({3});
  std::vector<int> items = {1, 2, 3};
  std::vector<int> picked;
  EXPECT_THROW(EscapeCollectUtil::RandomNoRepeatElement(items, 1, random, picked), PuzzleError);
  EXPECT_TRUE(picked.empty());
}

}  // namespace
}  // namespace escape
