/*
 * Drives the two text typing components frame by frame and compares when characters appear with
 * the delays they should follow. RichTextPlayer takes text with tags, cleans registered tags out
 * of the label and acts on them while typing; a tag manager with an extra recording tag shows
 * which ones ran. Typewriter is tested through its visible character count, glyph alpha and end
 * callback. The last test checks how source ranges map to layout positions. Time moves only
 * through Engine::Step, so results are exact to within a few frames.
 */
#include "framework/typing/RichTextPlayer.h"
#include "framework/typing/RichTextTagManager.h"
#include "framework/typing/Typewriter.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace escape {
namespace {

// The shipped tags plus "mark", a single tag that notes its argument.
class MarkingTagManager : public RichTextTagManager {
 public:
  std::vector<std::string> marks;

 protected:
  void Initialize() override {
    // The base call keeps the shipped tags registered; without it the p and d tags in these tests
    // would stay in the text.
    RichTextTagManager::Initialize();
    Register({"mark"}, false,
             [this](RichTextPlayer&, platform::CancellationToken, const std::vector<RichTagRange>&,
                    const std::vector<std::string>& arguments) -> std::optional<platform::Task> {
               // A tag without arguments is noted as an empty string, so the list still shows that
               // it ran.
               marks.push_back(arguments.empty() ? "" : arguments.front());
               // No task is handed back, so the tag gives the player nothing to wait for.
               return std::nullopt;
             });
  }
};

// Frame length in seconds. A reveal can only be seen at a frame's end, so the tolerances below are
// multiples of this.
constexpr double kFrame = 0.005;

class RichTextPlayerTest : public ::testing::Test {
 protected:
  RichTextPlayerTest() {
    tags = engine.CreateObject("Tags").AddComponent<MarkingTagManager>();
    platform::GameObject& object = engine.CreateObject("Text");
    object.AddComponent<platform::RectTransform>()->SetSizeDelta({2000, 100});
    label = object.AddComponent<platform::Label>();
    player = object.AddComponent<RichTextPlayer>();
  }

  // Whether the glyph at this layout index is drawn with some alpha.
  bool Shown(std::size_t index) {
    const auto& characters = label->DrawnLayout().Characters();
    // A space has a layout position but is not visible, so it never counts as shown.
    return index < characters.size() && characters[index].is_visible && characters[index].colors[0].a > 0;
  }

  // Milliseconds from now at which each visible glyph first shows, stepping 5 ms frames for `seconds`.
  std::map<std::size_t, double> Reveal(double seconds) {
    // Keyed by layout index. Only the first sighting is kept, and glyphs that never show have no
    // entry, so the map's size is the number of glyphs revealed.
    std::map<std::size_t, double> shown_at;
    const double start = engine.GetClock().Time();
    for (double t = 0; t < seconds; t += kFrame) {
      engine.Step(kFrame);
      for (std::size_t i = 0; i < label->DrawnLayout().Characters().size(); ++i) {
        if (Shown(i) && !shown_at.contains(i)) {
          shown_at[i] = (engine.GetClock().Time() - start) * 1000;
        }
      }
    }
    return shown_at;
  }

  platform::Engine engine;
  MarkingTagManager* tags = nullptr;
  platform::Label* label = nullptr;
  RichTextPlayer* player = nullptr;
};

TEST_F(RichTextPlayerTest, EachVisibleCharacterWaitsTheDefaultDelayAndSpacesNone) {
  player->SetText("ab cd");
  const auto shown_at = Reveal(0.5);
  // Layout positions 0, 1, 3 and 4; position 2 is the space. The gap from 1 to 3 is still a single
  // delay of 75 ms, while VisibleCount below does include the space and gives 5.
  ASSERT_EQ(shown_at.size(), 4u);
  EXPECT_NEAR(shown_at.at(1) - shown_at.at(0), 75, kFrame * 1000 + 1e-6);
  EXPECT_NEAR(shown_at.at(3) - shown_at.at(1), 75, kFrame * 1000 + 1e-6);
  EXPECT_NEAR(shown_at.at(4) - shown_at.at(3), 75, kFrame * 1000 + 1e-6);
  EXPECT_FALSE(player->IsTyping());
  EXPECT_EQ(player->VisibleCount(), 5);
}

TEST_F(RichTextPlayerTest, PauseTagsHaltTypingForTheirTimeOverTheTimeScale) {
  struct Case {
    float time_scale;
    double gap;
  };
  // The gap before c is its own typing delay plus the pause, both divided by the time scale: 75 +
  // 500 = 575 ms at 1, and 37.5 + 250 = 287.5 ms at 2.
  for (const Case c : {Case{1, 75 + 500}, Case{2, 37.5 + 250}}) {
    player->SetTimeScale(c.time_scale);
    player->SetText("ab<p=500>cd");
    EXPECT_EQ(label->Text(), "abcd");
    const auto shown_at = Reveal(1.0);
    ASSERT_EQ(shown_at.size(), 4u);
    EXPECT_NEAR(shown_at.at(2) - shown_at.at(1), c.gap, 2 * kFrame * 1000) << c.time_scale;
  }
}

// The span runs from b to the character at its closing tag, both included: the waits before b, c and x.
TEST_F(RichTextPlayerTest, DelayTagsSlowTheirSpan) {
  player->SetText("a<d=200>bc</d>xyz");
  EXPECT_EQ(label->Text(), "abcxyz");
  const auto shown_at = Reveal(1.5);
  ASSERT_EQ(shown_at.size(), 6u);
  // Entry i - 1 is the wait between characters i - 1 and i; y and z are back at the default 75 ms.
  const double gaps[] = {200, 200, 200, 75, 75};
  for (std::size_t i = 1; i < 6; ++i) {
    EXPECT_NEAR(shown_at.at(i) - shown_at.at(i - 1), gaps[i - 1], 2 * kFrame * 1000) << i;
  }
}

TEST_F(RichTextPlayerTest, OnlyRegisteredTagsLeaveTheText) {
  struct Case {
    const char* text;
    const char* cleaned;
  };
  // An unregistered name such as color stays in the text, and so does a tag with no name. Opening
  // names match in either case, as <P=20> shows, but </D> is not taken as the end of d, and a
  // single tag such as p has no closing form. Spaces around the name are accepted, and a p tag
  // leaves the text even if its argument is absent, negative or not a number.
  const Case cases[] = {
      {"<color=#ff0000>x</color>", "<color=#ff0000>x</color>"},
      {"<d=100>ab</D>c", "ab</D>c"},
      {"a</p>b<P=20>c", "a</p>bc"},
      {"<mark=1, 2 >a< mark >b", "ab"},
      {"<p=abc>x<p>y<p=-5>z", "xyz"},
      {"< >a</ >", "< >a</ >"},
  };
  for (const Case& c : cases) {
    player->SetText(c.text);
    EXPECT_EQ(label->Text(), c.cleaned) << c.text;
    // No frame is stepped in this loop, so typing has to be finished here for the marks checked
    // below to be complete before the next text arrives.
    player->Skip(true);
  }
  EXPECT_EQ(tags->marks, (std::vector<std::string>{"1", ""}));
}

TEST_F(RichTextPlayerTest, SkipShowsEverythingAndRunsTheRemainingTagsAtTheEnd) {
  player->SetText("a<mark=1>b<p=500>c<mark=2>d");
  engine.Step(kFrame);
  player->Skip(false);
  EXPECT_FALSE(player->IsTyping());
  EXPECT_EQ(tags->marks, (std::vector<std::string>{"1", "2"}));
  // Typing is over as soon as Skip returns, but the drawn glyphs are checked after one more frame.
  engine.Step(kFrame);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(Shown(i)) << i;
  }
  // Long enough for the unskipped text to have finished, 3 * 75 + 500 = 725 ms, so a typing run
  // still alive would add its marks again.
  Reveal(1.0);
  EXPECT_EQ(tags->marks.size(), 2u) << "skipped tags do not run again";
}

TEST_F(RichTextPlayerTest, SoftSkipRunsAheadToThePauseAndWaitsForIt) {
  player->SetText("abc<p=300>de");
  engine.Step(kFrame);
  player->SoftSkip();
  engine.Step(kFrame);
  EXPECT_TRUE(Shown(2));
  EXPECT_FALSE(Shown(3));
  const auto shown_at = Reveal(0.6);
  ASSERT_TRUE(shown_at.contains(3));
  // The time counts from the frame that revealed c. Only the pause is left to wait for, without
  // the 75 ms typing delay on top that a normal run adds.
  EXPECT_NEAR(shown_at.at(3), 300, 3 * kFrame * 1000);
}

TEST_F(RichTextPlayerTest, ATimeScaleOfZeroNeverHaltsTheText) {
  player->SetTimeScale(0);
  player->SetText("ab<p=500>cd");
  // Dividing a wait by a scale of 0 would make it endless. Here the whole text appears within 50
  // ms, less than a single default delay, and the pause is passed over too.
  Reveal(0.05);
  EXPECT_FALSE(player->IsTyping());
  EXPECT_TRUE(Shown(3));
}

TEST_F(RichTextPlayerTest, WithoutTypewriterTheTextShowsAtOnceAndSingleTagsDoNotRun) {
  player->SetTypeWriter(false);
  player->SetText("a<mark=1>b");
  engine.Step(kFrame);
  EXPECT_TRUE(Shown(0));
  EXPECT_TRUE(Shown(1));
  // The single tag is not merely late: showing the text at once leaves mark without a run.
  EXPECT_TRUE(tags->marks.empty());
}

class TypewriterTest : public ::testing::Test {
 protected:
  TypewriterTest() {
    platform::GameObject& object = engine.CreateObject("Text");
    object.AddComponent<platform::RectTransform>()->SetSizeDelta({2000, 100});
    label = object.AddComponent<platform::Label>();
    typewriter = object.AddComponent<Typewriter>();
  }

  platform::Engine engine;
  platform::Label* label = nullptr;
  Typewriter* typewriter = nullptr;
  // End states in the order the callbacks deliver them, so a missing or repeated end shows up as a
  // different list.
  std::vector<TypewriterState> ends;
};

TEST_F(TypewriterTest, PlainOutputShowsTheTenthCharacterNoEarlierThanNineIntervals) {
  typewriter->SetFadeRange(0);
  typewriter->OutputText("abcdefghijkl", [this](TypewriterState state) { ends.push_back(state); });
  // Negative means not seen yet; if the tenth character never appeared, the lower bound below
  // would fail.
  double tenth_at = -1;
  // The frame limit keeps the test finite should the callback never come.
  for (int frame = 0; frame < 100 && ends.empty(); ++frame) {
    engine.Step(0.01);
    if (tenth_at < 0 && label->MaxVisibleCharacters() >= 10) {
      tenth_at = engine.GetClock().Time();
    }
  }
  // Nine intervals come before the tenth character, 9 * 0.05 s = 0.45 s. The small slack absorbs
  // rounding in the summed frame times.
  EXPECT_GE(tenth_at, 0.45 - 1e-9);
  EXPECT_LT(tenth_at, 0.5);
  EXPECT_EQ(ends, std::vector<TypewriterState>{TypewriterState::Completed});
}

TEST_F(TypewriterTest, FadingOutputEndsWithEveryCharacterOpaque) {
  typewriter->OutputText("abcd", [this](TypewriterState state) { ends.push_back(state); });
  engine.Step(0.05);
  // After 50 ms the fourth character must still be below full alpha, which proves that the fade is
  // at work before the end state is checked.
  EXPECT_LT(label->DrawnLayout().Characters()[3].colors[0].a, 1);
  for (int frame = 0; frame < 200 && ends.empty(); ++frame) {
    engine.Step(0.01);
  }
  EXPECT_EQ(ends, std::vector<TypewriterState>{TypewriterState::Completed});
  for (const platform::TextCharacter& character : label->DrawnLayout().Characters()) {
    EXPECT_DOUBLE_EQ(character.colors[0].a, 1);
  }
}

TEST_F(TypewriterTest, NewTextsSettingsAndDisablingEndTheRunningOutput) {
  const auto note = [this](TypewriterState state) { ends.push_back(state); };
  typewriter->OutputText("abcdef", note);
  engine.Step(0.01);
  typewriter->OutputText("ghijkl", note);
  engine.Step(0.01);
  typewriter->SetOutputSpeed(30);
  EXPECT_EQ(typewriter->State(), TypewriterState::Completed);
  typewriter->OutputText("mnop", note);
  typewriter->GetGameObject().SetActive(false);
  typewriter->OutputText("qr", note);
  typewriter->GetGameObject().SetActive(true);
  typewriter->SetOutputSpeed(0);
  typewriter->OutputText("st", note);
  // In order: the second text interrupts the first; changing the speed completes the second;
  // deactivating the object interrupts "mnop"; "qr" completes at once because the object is
  // inactive; "st" completes at once because the speed is 0. Setting that speed reports nothing,
  // as no output is running then.
  EXPECT_EQ(ends, (std::vector<TypewriterState>{TypewriterState::Interrupted, TypewriterState::Completed,
                                                TypewriterState::Interrupted, TypewriterState::Completed,
                                                TypewriterState::Completed}));
  EXPECT_EQ(label->MaxVisibleCharacters(), 2);
}

// Source indices of "<b>ab</b> c": a 3, b 4, the space 9, c 10; layout positions 0 to 3.
TEST(RichTextTagManagerIndicesTest, TheThreeCollectionsHoldTheLayoutPositionsOfTheRanges) {
  // The markup takes up source indices but no layout positions, which is why the two numberings
  // differ.
  const platform::TextLayout layout = platform::TextLayout::Build(
      "<b>ab</b> c", true, platform::Color{}, 10, platform::TextAlignment::TopLeft, platform::Rect{});
  struct Case {
    std::vector<RichTagRange> ranges;
    bool left_open;
    bool right_open;
    std::vector<int> expected;
  };
  // Range ends are inclusive unless opened: {3, 9} covers a, b and the space, giving 0, 1, 2, and
  // with both ends open only b, position 1. Opening one end of the single-index range {10, 10}
  // empties it. {0, 2} covers just the opening tag, so no position matches.
  const Case cases[] = {
      {{}, false, false, {}},        {{{3, 9}}, false, false, {0, 1, 2}},
      {{{3, 9}}, true, true, {1}},   {{{3, 4}, {10, 10}}, false, false, {0, 1, 3}},
      {{{10, 10}}, true, false, {}}, {{{0, 2}}, false, false, {}},
  };
  for (const Case& c : cases) {
    const std::string where = ::testing::PrintToString(c.expected);
    EXPECT_EQ(RichTextTagManager::IndicesInRange(layout, c.ranges, c.left_open, c.right_open), c.expected)
        << where;
    EXPECT_EQ(RichTextTagManager::IndicesInRangeHashSet(layout, c.ranges, c.left_open, c.right_open),
              std::set<int>(c.expected.begin(), c.expected.end()))
        << where;
    // The dictionary form has the same positions as keys, each starting with a zero value.
    std::map<int, float> expected_dictionary;
    for (const int index : c.expected) {
      expected_dictionary.emplace(index, 0.0F);
    }
    EXPECT_EQ(
        RichTextTagManager::IndicesInRangeDictionary<float>(layout, c.ranges, c.left_open, c.right_open),
        expected_dictionary)
        << where;
  }
}

}  // namespace
}  // namespace escape
