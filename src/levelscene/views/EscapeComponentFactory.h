#pragma once

#include <string_view>

#include "levelscene/views/EscapeColorConfig.h"

namespace platform {
class GameObject;
}

namespace escape {

class AbsEscapeMapBufMono;
class AbsEscapeTileContentMono;
class EscapeBoxIceMono;
class EscapeEntranceMono;
class EscapeGoalConnectorMono;
class EscapeGoalGroupMono;
class EscapeGoalItemMono;
class EscapeHoleLockKeyMono;
class EscapeHoleLockMono;
class EscapeManMono;
class EscapeMapBufMono_Ice;
class EscapeMapBufMono_ManBomb;
class EscapeNormalHoleMono;
class EscapeSceneResLoader;
class EscapeSubStation32Mono;
class EscapeTileContent_Barrier;
class EscapeTileContent_Entrance;
class EscapeTileContent_Man;
class EscapeTileContent_Wood;
class EscapeTileFloorMono;
class EscapeUpDownBarrierMono;
class EscapeWoodMono;
class IEscapeBufData;
class IEscapeTileContentData;
class LinkGroup;
class SingleHoleMono;

// The one creator of board views: each create loads its template by name, builds it under parent and gives
// the template's view component (null, logged, when the template cannot be built or lacks it).
class EscapeComponentFactory {
 public:
  // The loader must outlive the factory.
  explicit EscapeComponentFactory(EscapeSceneResLoader& loader) : loader_(loader) {}

  EscapeTileFloorMono* CreateFloor(platform::GameObject& parent);
  // Holes by kind, the rest by record type; any other record throws NotImplementedError
  // "not implement type <record type>".
  AbsEscapeTileContentMono* CreateTileContent(const IEscapeTileContentData& data,
                                              platform::GameObject& parent);
  EscapeNormalHoleMono* CreateHole(platform::GameObject& parent);
  EscapeManMono* CreateMan(const EscapeTileContent_Man& data, platform::GameObject& parent);
  EscapeWoodMono* CreateWood(const EscapeTileContent_Wood& data, platform::GameObject& parent);
  // The wood that grows under a man-wood block, which has no record of its own.
  EscapeWoodMono* CreateWood(platform::GameObject& parent);
  EscapeEntranceMono* CreateEntrance(const EscapeTileContent_Entrance& data, platform::GameObject& parent);
  EscapeUpDownBarrierMono* CreateBarrier(const EscapeTileContent_Barrier& data, platform::GameObject& parent);
  EscapeSubStation32Mono* CreateSubStation32(platform::GameObject& parent);
  // Any buff type but Ice and ManBomb throws NotImplementedError "Not Implement <type>".
  AbsEscapeMapBufMono* CreateTileBuf(const IEscapeBufData& buf, platform::GameObject& parent);
  EscapeMapBufMono_Ice* CreateBuf_Ice(platform::GameObject& parent);
  EscapeMapBufMono_ManBomb* CreateBuf_ManBomb(platform::GameObject& parent);
  SingleHoleMono* CreateHoleModel(const EscapeColorConfig::Item& item, platform::GameObject& parent);
  SingleHoleMono* CreateMultiColorHoleModel(platform::GameObject& parent);
  platform::GameObject* CreateGemModel(const EscapeColorConfig::Item& item, platform::GameObject& parent);
  EscapeHoleLockMono* CreateHoleLock(const EscapeColorConfig::Item& item, platform::GameObject& parent);
  EscapeHoleLockKeyMono* CreateHoleLockKey(int key_color_id, platform::GameObject& parent);
  EscapeGoalGroupMono* CreateGoalGroup(platform::GameObject& parent);
  EscapeGoalItemMono* CreateGoalItem(platform::GameObject& parent);
  // The two-box connector for a link of exactly two boxes, the longer one otherwise.
  EscapeGoalConnectorMono* CreateGoalConnector(const LinkGroup& group, platform::GameObject& parent);
  EscapeBoxIceMono* CreateBoxIce(platform::GameObject& parent);

  const EscapeColorConfig& Colors() const;
  EscapeSceneResLoader& Loader() const { return loader_; }

 private:
  template <typename T>
  T* CreateComponent(std::string_view path, platform::GameObject& parent);

  EscapeSceneResLoader& loader_;
};

}  // namespace escape
