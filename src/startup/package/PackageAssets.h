#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/SpritePicture.h"

namespace escape {

// The kinds of asset a content package holds. Each names the entry extensions it is read from, first found
// wins, and reads itself from an entry's bytes: nothing, logged with `origin` ("package/asset"), when the
// bytes are not of its kind.

// Configuration tables and level documents.
struct TextAsset {
  static constexpr std::array<std::string_view, 3> kExtensions{".json", ".txt", ".bytes"};
  static std::optional<TextAsset> FromEntry(const std::string& bytes, std::string_view origin);

  std::string text;
};

// An object template in the format of the built-in ones (see platform::TemplateInstantiator).
struct TemplateAsset {
  static constexpr std::array<std::string_view, 1> kExtensions{".json"};
  static std::optional<TemplateAsset> FromEntry(const std::string& bytes, std::string_view origin);

  nlohmann::ordered_json document;
};

// A picture for an image; its sprite name is its origin.
struct SpriteAsset {
  static constexpr std::array<std::string_view, 1> kExtensions{".png"};
  static std::optional<SpriteAsset> FromEntry(const std::string& bytes, std::string_view origin);

  std::string name;
  std::shared_ptr<const platform::SpritePicture> picture;
};

}  // namespace escape
