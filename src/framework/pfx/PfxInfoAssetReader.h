#pragma once

#include "framework/pfx/PfxInfo.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace escape {

// Reads an effect setting asset. Eases by name ("Linear", "OutQuad", ...), motion "None", "Time" or
// "Speed", loop kind "Restart", "Yoyo" or "Incremental", curves as lists of [time, value, in-slope,
// out-slope]. A field that is unknown or cannot be read is logged with the asset's path and keeps its
// default.
class PfxInfoAssetReader {
 public:
  static PfxInfoAsset Read(const nlohmann::ordered_json& json, std::string_view path);
};

}  // namespace escape
