#pragma once

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "puzzle/model/EscapeDataListener_MapTileContentChange.h"
#include "puzzle/seam/IEscapeOneShotProcess.h"
#include "puzzle/seam/IMultiManLightProcess.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Multi-man groups: once every man standing on a group's tiles has left, the group comes back once, a new man
// on each of its tiles in the colour recorded for that tile. Marker lights show the groups still waiting.
class EscapeMultiManService final : public EscapeSubServiceBase,
                                    public EscapeService::IHasMapContentProcessService,
                                    public EscapeDataListener_MapTileContentChange {
 public:
  struct MultiGroupData {
    int MultiGroupId = 0;
    std::set<int> MultiColors;
    std::map<int, int> ManIdToMultiColor;
    // The men standing on the group's tiles now; the group comes back when none is left.
    std::set<int> ManIds;
    std::vector<TileCoord> ManCoords;
    bool IsGenerated = false;
  };

  void Init(EscapeService& parent) override;
  void Release() override;
  bool HasMapContentProcessRunning() const override { return !processes_.empty(); }

  // Builds the groups from the map; after every service's Init.
  void InitFromMapData();
  // One marker light per man the map placed in a group; once the board is laid out.
  void CreateMultiLights();
  // Brings back every emptied group not yet back whose tiles are free.
  void OnMansGenerate();
  void RemoveMultiLightsByGroup(int group_id);
  // Null when the map has no group of that number.
  const MultiGroupData* FindGroup(int group_id) const;

  void OnTileContentAdded(const TileCoord& coord, IEscapeTileContentData& content) override;
  void OnTileContentRemoved(const TileCoord& coord, IEscapeTileContentData& content) override;

 private:
  MultiGroupData& InitMultiGroup(int group_id, int color_id);
  void AddManToMultiGroup(MultiGroupData& group, int man_id, int color_id, const TileCoord& coord);
  // Records the man in the group and in the index of men.
  void ListMan(std::size_t group_index, int man_id);
  void ClearGroups();
  bool CheckGroupTilesEmpty(const MultiGroupData& group) const;
  void GenerateMans(const MultiGroupData& group);
  void OnManGenerateEnd(int process_key);

  std::map<int, std::shared_ptr<IEscapeOneShotProcess>> processes_;
  int next_process_key_ = 1;
  // In the order the map lists the groups.
  std::vector<MultiGroupData> multi_groups_;
  // Indexes into multi_groups_: the groups holding each tile, and those that listed each man.
  std::unordered_map<TileCoord, std::vector<std::size_t>> groups_by_tile_;
  std::unordered_map<int, std::vector<std::size_t>> groups_by_man_;
  std::shared_ptr<IMultiManLightProcess> multi_man_light_process_;
};

}  // namespace escape
