#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/Color.h"

namespace platform {
class Resources;
}

namespace escape {

// The colour table of the board: per colour id of the model, its tint and the templates and materials drawn
// in it. Loaded once from the settings asset; Get keeps the last item looked up.
class EscapeColorConfig {
 public:
  static constexpr const char* PathInResource = "Config/ColorConfigSO";

  struct Item {
    int Id = 0;
    platform::Color Color;
    std::string Desc;
    std::string GemModel;
    std::string HoleModel;
    std::string Goal_mat;
    std::string HoleKey_mat;
    std::string manBombSprite;
    std::string manBombBreakSprite;
    std::string Multihole_mat;
  };

  // Items with a broken field are left out with a warning; a missing asset gives an empty table (logged).
  static EscapeColorConfig Load(const platform::Resources& resources);

  // Throws std::out_of_range naming the id when the table lacks it; the cache then stays as it was.
  const Item& Get(int id) const;
  bool Has(int id) const { return dict_.contains(id); }
  const std::string& GetMultiColorHoleModel() const { return multi_color_hole_model_; }
  // How many times Get had to search the table.
  int DictLookupCount() const { return dict_lookup_count_; }

 private:
  std::vector<Item> items_;
  std::string multi_color_hole_model_;
  // Id -> index in items_, so that the table can be moved.
  std::unordered_map<int, std::size_t> dict_;
  mutable int cache_id_ = -1;
  mutable std::size_t cache_index_ = 0;
  mutable int dict_lookup_count_ = 0;
};

}  // namespace escape
