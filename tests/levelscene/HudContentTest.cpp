/*
 * Checks that the sprites named by the screen templates exist as PNG files. It reads the JSON
 * files under EscapeUI, gathers their sprite names in one set, adds the icons of four props and
 * opens the file behind each name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "playerdata/GameBag.h"

namespace escape::test {
namespace {

const std::filesystem::path kResources = std::filesystem::path(ESCAPE_CONTENT_DIR) / "resources";

// Walks the whole tree, and the set drops repeated names. An empty sprite name falls through to
// the recursive call, which ignores plain strings.
void CollectSprites(const nlohmann::json& node, std::set<std::string>& sprites) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      if ((key == "sprite" || key == "disabledSprite") && value.is_string() &&
          !value.get<std::string>().empty()) {
        sprites.insert(value.get<std::string>());
      } else if (key == "_featureSprites" && value.is_array()) {
        for (const auto& sprite : value) {
          sprites.insert(sprite.get<std::string>());
        }
      } else {
        CollectSprites(value, sprites);
      }
    }
  } else if (node.is_array()) {
    for (const auto& item : node) {
      CollectSprites(item, sprites);
    }
  }
}

bool IsPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char signature[8] = {};
  in.read(signature, sizeof signature);
  // A missing file or one shorter than eight bytes leaves the stream failed, so it counts as no
  // PNG. Nothing past the signature is read.
  return in && std::string(signature, 8) == std::string("\x89PNG\r\n\x1a\n", 8);
}

TEST(HudContentTest, EverySpriteTheInLevelScreensNameIsAShippedPng) {
  std::set<std::string> sprites;
  std::size_t templates = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kResources / "EscapeUI")) {
    if (entry.path().extension() == ".json") {
      std::ifstream in(entry.path());
      CollectSprites(nlohmann::json::parse(in), sprites);
      ++templates;
    }
  }
  // These icons are chosen in code, so they are added by hand.
  for (const PropType prop : {PropType::Money, PropType::StationPlus, PropType::Rainbow, PropType::UFO}) {
    sprites.insert(GameBag::GetSpriteByPropID(prop));
  }
  // The lower bounds keep the test from passing on an empty set, as when the folder moves or the
  // sprite keys change.
  EXPECT_GE(templates, 11u);
  EXPECT_GE(sprites.size(), 15u);
  for (const std::string& sprite : sprites) {
    EXPECT_TRUE(IsPng(kResources / (sprite + ".png"))) << sprite;
  }
}

}  // namespace
}  // namespace escape::test
