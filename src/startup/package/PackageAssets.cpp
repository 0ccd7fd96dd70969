/*
 * Builds typed assets from the raw bytes of a package entry, checking no more than the kind needs.
 * Text is taken unchanged, a template must parse to a JSON object, and a picture must start with
 * the PNG signature and stays encoded.
 */
#include "startup/package/PackageAssets.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace escape {
namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

}  // namespace

std::optional<TextAsset> TextAsset::FromEntry(const std::string& bytes, std::string_view) {
  return TextAsset{bytes};
}

std::optional<TemplateAsset> TemplateAsset::FromEntry(const std::string& bytes, std::string_view origin) {
  // With exceptions off, malformed text gives a discarded value, which is no object either, so the
  // one check below catches both cases.
  nlohmann::ordered_json document = nlohmann::ordered_json::parse(bytes, nullptr, false);
  if (!document.is_object()) {
    platform::Log::Error("template ", origin, ": not a JSON object");
    return std::nullopt;
  }
  return TemplateAsset{std::move(document)};
}

std::optional<SpriteAsset> SpriteAsset::FromEntry(const std::string& bytes, std::string_view origin) {
  if (!std::string_view(bytes).starts_with(kPngSignature)) {
    platform::Log::Error("sprite ", origin, ": not a PNG image");
    return std::nullopt;
  }
  // Filled while still mutable, then shared as const through SpriteAsset.
  auto picture = std::make_shared<platform::SpritePicture>();
  picture->encoded.resize(bytes.size());
  std::transform(bytes.begin(), bytes.end(), picture->encoded.begin(),
                 [](char byte) { return static_cast<std::byte>(byte); });
  return SpriteAsset{std::string(origin), std::move(picture)};
}

}  // namespace escape
