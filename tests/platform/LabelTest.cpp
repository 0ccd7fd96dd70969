#include "UiTestScene.h"
#include "platform/core/IGlyphAdvances.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"

#include <gtest/gtest.h>

#include <memory>

namespace platform {
namespace {

using testing::UiTestScene;

class LabelTest : public ::testing::Test {
 protected:
  LabelTest() {
    GameObject& object = scene.engine.CreateObject("Title", scene.root);
    label = object.AddComponent<Label>();
    label->GetRectTransform()->SetSizeDelta({200, 40});
    label->SetFontSize(20);
  }

  std::u32string Codes() {
    std::u32string codes;
    for (const TextCharacter& character : label->Layout().Characters()) {
      codes.push_back(character.code);
    }
    return codes;
  }

  UiTestScene scene;
  Label* label = nullptr;
};

TEST_F(LabelTest, MarkupIsStrippedAndSourceIndicesPointIntoTheText) {
  label->SetText("a<color=#FF0000>b</color> <b>c</b>");
  EXPECT_EQ(Codes(), U"ab c");
  const auto& characters = label->Layout().Characters();
  EXPECT_EQ(characters[1].source_index, 16u);
  EXPECT_EQ(characters[1].colors[0], (Color{1, 0, 0, 1}));
  EXPECT_EQ(characters[3].colors[0], (Color{1, 1, 1, 1}));
  EXPECT_EQ(characters[3].source_index, 29u);
  EXPECT_FALSE(characters[2].is_visible);
}

TEST_F(LabelTest, UnknownTagsAndPlainLabelsKeepTheMarkup) {
  label->SetText("<d=3>x<color=nonsense>y");
  EXPECT_EQ(Codes(), U"<d=3>x<color=nonsense>y");
  label->SetText("<b>z</b>");
  label->SetRichText(false);
  EXPECT_EQ(Codes(), U"<b>z</b>");
}

TEST_F(LabelTest, Utf8CharactersAreDecodedAndBrokenBytesReplaced) {
  label->SetText("\xC3\xA9\xE2\x82\xAC\xFF");
  EXPECT_EQ(Codes(), (std::u32string{0xE9, 0x20AC, 0xFFFD}));
  EXPECT_EQ(label->Layout().Characters()[1].source_index, 2u);
}

TEST_F(LabelTest, CentredCharactersSitInTheMiddleOfTheRectangle) {
  label->SetAlignment(TextAlignment::Center);
  label->SetText("ab");
  const auto& characters = label->Layout().Characters();
  // Two characters of 10 units centred in [-100, 100) x [-20, 20).
  EXPECT_EQ(characters[0].corners[0], (Vector2{-10, -10}));
  EXPECT_EQ(characters[1].corners[2], (Vector2{10, 10}));
}

// Narrow Latin letters, wide ideographs, as a proportional font with a CJK fallback measures them.
class TableAdvances final : public IGlyphAdvances {
 public:
  double Advance(char32_t code) const override { return code == U'i' ? 0.25 : code >= 0x4E00 ? 1.0 : 0.6; }
};

TEST_F(LabelTest, CharactersAdvanceByTheDevicesFontAndLinesCentreOnTheirWidth) {
  scene.engine.GetDevice().SetGlyphAdvances(std::make_shared<TableAdvances>());
  label->SetAlignment(TextAlignment::Center);
  label->SetText("iW\n\xE8\xAE\xBE");
  const auto& characters = label->Layout().Characters();
  // "iW" is 5 + 12 units wide at font size 20, centred on 0; the ideograph is a full 20 units.
  EXPECT_DOUBLE_EQ(characters[0].corners[0].x, -8.5);
  EXPECT_DOUBLE_EQ(characters[0].corners[3].x, -3.5);
  EXPECT_DOUBLE_EQ(characters[1].corners[3].x, 8.5);
  EXPECT_DOUBLE_EQ(characters[2].corners[3].x - characters[2].corners[0].x, 0);
  EXPECT_DOUBLE_EQ(characters[3].corners[0].x, -10);
  EXPECT_DOUBLE_EQ(characters[3].corners[3].x, 10);
}

TEST_F(LabelTest, EditsAreDrawnOnlyOncePushedAndARebuildDropsThem) {
  label->SetText("ab");
  label->Layout().Characters()[0].colors.fill(Color{0, 0, 0, 0});
  EXPECT_EQ(label->DrawnLayout().Characters()[0].colors[0].a, 1);
  label->PushLayout();
  EXPECT_EQ(label->DrawnLayout().Characters()[0].colors[0].a, 0);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*scene.root->GetComponent<RectTransform>());
  EXPECT_EQ(label->DrawnLayout().Characters()[0].colors[0].a, 1);
}

TEST_F(LabelTest, MaximumVisibleCharactersHidesTheRest) {
  label->SetText("abc");
  label->SetMaxVisibleCharacters(2);
  EXPECT_TRUE(label->IsCharacterDrawn(1));
  EXPECT_FALSE(label->IsCharacterDrawn(2));
  label->SetMaxVisibleCharacters(-1);
  EXPECT_TRUE(label->IsCharacterDrawn(2));
}

TEST_F(LabelTest, ResizingTheRectangleRebuildsTheLayout) {
  label->SetAlignment(TextAlignment::Right);
  label->SetText("a");
  EXPECT_EQ(label->Layout().Characters()[0].corners[3].x, 100);
  label->GetRectTransform()->SetSizeDelta({400, 40});
  EXPECT_EQ(label->Layout().Characters()[0].corners[3].x, 200);
}

}  // namespace
}  // namespace platform
