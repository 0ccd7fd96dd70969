#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/ui/TextFit.h"

namespace escape::test {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = ESCAPE_CONTENT_DIR;

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// A centred rectangle in the fail panel's space.
struct Box {
  std::string Name;
  double X = 0;
  double Y = 0;
  double Width = 0;
  double Height = 0;

  bool Overlaps(const Box& other) const {
    return std::abs(X - other.X) * 2 < Width + other.Width &&
           std::abs(Y - other.Y) * 2 < Height + other.Height;
  }
  bool Inside(const Box& outer) const {
    return std::abs(X - outer.X) * 2 + Width <= outer.Width &&
           std::abs(Y - outer.Y) * 2 + Height <= outer.Height;
  }
};

// The node at the slash-separated path under root, with its box offset by the parents' positions (every node
// on the way is anchored at its parent's centre).
Box Find(const nlohmann::json& root, const std::string& path, double x = 0, double y = 0) {
  const nlohmann::json* node = &root;
  std::string rest = path;
  while (!rest.empty()) {
    const std::string name = rest.substr(0, rest.find('/'));
    rest = rest.size() > name.size() ? rest.substr(name.size() + 1) : "";
    const nlohmann::json* child = nullptr;
    if (const auto children = node->find("children"); children != node->end()) {
      for (const nlohmann::json& candidate : *children) {
        if (candidate.value("name", "") == name) {
          child = &candidate;
        }
      }
    }
    if (child == nullptr) {
      ADD_FAILURE() << "no node " << path;
      return {};
    }
    node = child;
    x += (*node)["rect"]["anchoredPosition"][0].get<double>();
    y += (*node)["rect"]["anchoredPosition"][1].get<double>();
  }
  return {path, x, y, (*node)["rect"]["sizeDelta"][0].get<double>(),
          (*node)["rect"]["sizeDelta"][1].get<double>()};
}

// The fields of the label on the node at the slash-separated path under root.
nlohmann::json LabelFields(const nlohmann::json& root, const std::string& path) {
  const nlohmann::json* node = &root;
  for (std::string rest = path; !rest.empty();) {
    const std::string name = rest.substr(0, rest.find('/'));
    rest = rest.size() > name.size() ? rest.substr(name.size() + 1) : "";
    for (const nlohmann::json& candidate : (*node)["children"]) {
      if (candidate.value("name", "") == name) {
        node = &candidate;
      }
    }
  }
  for (const nlohmann::json& component : (*node)["components"]) {
    if (component["type"] == "Label") {
      return component["fields"];
    }
  }
  ADD_FAILURE() << path << " has no label";
  return nlohmann::json::object();
}

// Whether the text fits the label at the path at the label's own font size: on one line, or on as many lines
// as a wrapping label's height takes.
bool FitsUnshrunk(const nlohmann::json& root, const std::string& path, const std::string& text) {
  const nlohmann::json fields = LabelFields(root, path);
  const double font_size = fields.value("fontSize", 0.0);
  const platform::TextOverflow overflow =
      fields.value("overflow", "") == "Wrap" ? platform::TextOverflow::Wrap : platform::TextOverflow::Shrink;
  const Box box = Find(root, path);
  const platform::TextFit::Fitted fitted =
      platform::TextFit::Build(text, false, platform::Color{}, font_size, platform::TextAlignment::Center,
                               {0, 0, box.Width, box.Height}, overflow);
  return fitted.font_size >= font_size;
}

class FailScreenLayoutTest : public ::testing::Test {
 protected:
  nlohmann::json dialog_ = ReadJson(kContent / "resources/EscapeUI/GameFailUI.json");
  nlohmann::json carousel_ = ReadJson(kContent / "resources/EscapeUI/FailBanner/FailBanners.json");
  const nlohmann::json& Panel() const { return dialog_["children"][0]; }
};

// The carousel is laid on the panel's centre, offset by its own position; nothing the player sees on the
// panel covers another, and all of it stays on the panel.
TEST_F(FailScreenLayoutTest, NothingOnThePanelOverlapsAndAllOfItStaysOnIt) {
  const Box panel{"Panel", 0, 0, Panel()["rect"]["sizeDelta"][0].get<double>(),
                  Panel()["rect"]["sizeDelta"][1].get<double>()};
  std::vector<Box> boxes;
  for (const char* path :
       {"Title", "CloseButton", "Cause/Video", "Cause/Hint", "BannerTitle/Text", "BannerTitle/SaleFlag",
        "BannerArrow/Left", "BannerArrow/Right", "ContinueButton", "AdButton", "ViewBoardButton"}) {
    boxes.push_back(Find(Panel(), path));
  }
  const nlohmann::json& carousel_at = carousel_["rect"]["anchoredPosition"];
  for (const char* path : {"List", "Dots"}) {
    boxes.push_back(Find(carousel_, path, carousel_at[0].get<double>(), carousel_at[1].get<double>()));
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_TRUE(boxes[i].Inside(panel)) << boxes[i].Name << " leaves the panel";
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << boxes[i].Name << " covers " << boxes[j].Name;
    }
  }
}

// Every cause's title and hint, and every banner title, fits its label in every language without shrinking.
TEST_F(FailScreenLayoutTest, EveryCauseAndBannerTextFitsItsLabelInEveryLanguage) {
  const nlohmann::json causes = ReadJson(kContent / "gameconfig/json/ReviveTypeUI.json");
  const nlohmann::json banners = ReadJson(kContent / "gameconfig/const/fail_dialog_const.json");
  struct Use {
    std::string Key;
    std::string Label;
  };
  std::vector<Use> uses;
  for (const auto& [id, row] : causes.items()) {
    uses.push_back({row["TileLangKey"], "Title"});
    uses.push_back({row["RevivePackHintKey"], "Cause/Hint"});
  }
  for (const char* field : {"FailBannerTitle_Revive", "FailBannerTitle_GoldPass"}) {
    uses.push_back({banners[field], "BannerTitle/Text"});
  }
  const fs::path languages = kContent / "gameconfig/multilingual";
  for (const char* language : {"English", "Spanish"}) {
    const nlohmann::json texts = ReadJson(languages / (std::string(language) + ".json"));
    for (const Use& use : uses) {
      ASSERT_TRUE(texts.contains(use.Key)) << language << " " << use.Key;
      const std::string text = texts[use.Key]["value"];
      EXPECT_TRUE(FitsUnshrunk(Panel(), use.Label, text))
          << language << " \"" << text << "\" runs past " << use.Label;
    }
  }
}

}  // namespace
}  // namespace escape::test
