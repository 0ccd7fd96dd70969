#include "UiTestScene.h"
#include "platform/host/LabelReport.h"
#include "platform/render/BackdropPixels.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
namespace {

using testing::UiTestScene;

class LabelReportTest : public ::testing::Test {
 protected:
  LabelReportTest() : layer_(scene_.AddLayer("Layer", 10)) {}

  Label& AddLabel(const std::string& name, Rect rect, const std::string& text, TextOverflow overflow) {
    Label* label = scene_.engine.CreateObject(name, &layer_).AddComponent<Label>();
    RectTransform* transform = label->GetRectTransform();
    transform->SetAnchorMin({0, 0});
    transform->SetAnchorMax({0, 0});
    transform->SetPivot({0, 0});
    transform->SetSizeDelta(rect.Size());
    transform->SetAnchoredPosition({rect.x, rect.y});
    label->SetText(text);
    label->SetFontSize(40);
    label->SetOverflow(overflow);
    label->SetCatchesInput(false);
    return *label;
  }

  // The whole frame behind the texts in one colour.
  BackdropPixels Backdrop(std::uint32_t argb) const {
    return {720, 1280, std::vector<std::uint32_t>(720 * 1280, argb)};
  }

  UiTestScene scene_;
  GameObject& layer_;
};

TEST_F(LabelReportTest, ListsWhatIsSeenWithItsFitAndContrast) {
  AddLabel("Fitted", {100, 1000, 200, 60}, "a long caption", TextOverflow::Shrink);
  AddLabel("Spilling", {100, 800, 100, 60}, "a long caption", TextOverflow::Overflow);
  AddLabel("Grey", {100, 600, 400, 60}, "grey", TextOverflow::Shrink).SetColor({0.4, 0.4, 0.4, 1});
  AddLabel("Hidden", {100, 400, 200, 60}, "under a badge", TextOverflow::Shrink);
  scene_.AddImage(layer_, "Badge", {100, 380, 300, 100});
  AddLabel("Outside", {800, 200, 200, 60}, "off the window", TextOverflow::Shrink);
  AddLabel("Dimmed", {100, 200, 200, 60}, "behind a dialog", TextOverflow::Shrink);
  scene_.AddImage(layer_, "Dim", {0, 100, 720, 200}).SetColor({0, 0, 0, 0.7});
  AddLabel("Blocked", {100, 1200, 200, 60}, "under a blocker", TextOverflow::Shrink);
  scene_.AddImage(layer_, "Blocker", {0, 1150, 720, 130}).SetColor({0, 0, 0, 0});
  AddLabel("Shadow", {450, 1000, 200, 60}, "a shadow", TextOverflow::Shrink).SetShadow(true);

  const BackdropPixels dark = Backdrop(0xFF202020U);
  const nlohmann::json labels = LabelReport::Build(scene_.engine, &dark);
  ASSERT_EQ(labels.size(), 4U) << labels.dump();
  EXPECT_EQ(labels[3]["path"], "Root/Layer/Blocked");
  EXPECT_EQ(labels[0]["path"], "Root/Layer/Fitted");
  EXPECT_TRUE(labels[0]["fits"]);
  EXPECT_LT(labels[0]["font_size"].get<double>(), 40);
  // Top-left window pixels: the label's bottom edge stands 1000 over the window's.
  EXPECT_EQ(labels[0]["rect"]["y"], 1280 - 1060);
  EXPECT_GT(labels[0]["contrast"].get<double>(), 15);
  EXPECT_EQ(labels[1]["path"], "Root/Layer/Spilling");
  EXPECT_FALSE(labels[1]["fits"]);
  EXPECT_EQ(labels[2]["path"], "Root/Layer/Grey");
  EXPECT_LT(labels[2]["contrast"].get<double>(), 4.5);
  EXPECT_TRUE(LabelReport::Build(scene_.engine, nullptr)[0]["contrast"].is_null());
}

}  // namespace
}  // namespace platform
