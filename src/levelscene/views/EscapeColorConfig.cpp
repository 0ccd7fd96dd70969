/*
 * Turns the settings asset into a list of colour items with an index by id, then serves lookups
 * from it. Load reads each item field by field and builds the index last, once the positions in
 * the list are final. Get remembers the last id found, so repeated requests for one colour skip
 * the index.
 */
#include "levelscene/views/EscapeColorConfig.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/template/FieldValue.h"
#include "platform/template/Resources.h"

namespace escape {
namespace {

// False only for a field that is present but unreadable. An absent field counts as read and leaves
// out at its default, which is why Load asks for "Id" separately.
template <typename V>
bool ReadField(const nlohmann::ordered_json& item, const char* name, V& out) {
  const auto found = item.find(name);
  if (found == item.end()) {
    return true;
  }
  std::optional<V> value = platform::FieldValue::Read<V>(*found);
  if (!value) {
    return false;
  }
  out = std::move(*value);
  return true;
}

}  // namespace

EscapeColorConfig EscapeColorConfig::Load(const platform::Resources& resources) {
  EscapeColorConfig config;
  const std::optional<nlohmann::ordered_json> asset = resources.LoadSettings(PathInResource);
  if (!asset || !asset->is_object()) {
    platform::Log::Error("EscapeColorConfig: no colour table at ", PathInResource);
    return config;
  }
  ReadField(*asset, "_multiColorHoleModel", config.multi_color_hole_model_);
  const auto items = asset->find("_items");
  if (items != asset->end() && items->is_array()) {
    std::size_t index = 0;
    for (const nlohmann::ordered_json& json : *items) {
      // Counted before the item is checked, so the warning gives the 1-based place in the asset,
      // broken items included.
      ++index;
      Item item;
      const bool ok =
          json.is_object() && json.contains("Id") && ReadField(json, "Id", item.Id) &&
          ReadField(json, "Color", item.Color) && ReadField(json, "Desc", item.Desc) &&
          ReadField(json, "GemModel", item.GemModel) && ReadField(json, "HoleModel", item.HoleModel) &&
          ReadField(json, "Goal_mat", item.Goal_mat) && ReadField(json, "HoleKey_mat", item.HoleKey_mat) &&
          ReadField(json, "manBombSprite", item.manBombSprite) &&
          ReadField(json, "manBombBreakSprite", item.manBombBreakSprite) &&
          ReadField(json, "Multihole_mat", item.Multihole_mat);
      if (!ok) {
        platform::Log::Warning("EscapeColorConfig: ", PathInResource, " item ", index,
                               " is broken; left out");
        continue;
      }
      config.items_.push_back(std::move(item));
    }
  }
  // A later item with the same id replaces the earlier one.
  for (std::size_t index = 0; index < config.items_.size(); ++index) {
    // For ids 3, 5, 3 the entry for 3 ends at index 2; the first item stays in the list but no id
    // leads to it.
    config.dict_[config.items_[index].Id] = index;
  }
  return config;
}

const EscapeColorConfig::Item& EscapeColorConfig::Get(int id) const {
  if (id == cache_id_) {
    return items_[cache_index_];
  }
  // Counted before the search, so a lookup that throws is counted too, while one answered by the
  // cache is not.
  ++dict_lookup_count_;
  const auto found = dict_.find(id);
  if (found == dict_.end()) {
    throw std::out_of_range("EscapeColorConfig: colour id " + std::to_string(id) + " is not in " +
                            PathInResource);
  }
  cache_id_ = id;
  cache_index_ = found->second;
  return items_[cache_index_];
}

}  // namespace escape
