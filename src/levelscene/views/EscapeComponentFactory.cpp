/*
 * Builds board views from named templates through the scene's resource loader. Almost every create
 * goes through CreateComponent, which instantiates a template under the parent and fetches the
 * view component from it. CreateTileContent and CreateTileBuf choose the create that fits a model
 * record; the other creates are called directly by whoever needs that view. The factory only
 * builds: it does not hand the record to the view or lay it out, so a new view still needs its own
 * set-up calls. A template that fails gives null, while a record of an unsupported kind throws, so
 * callers have both cases to handle.
 */
#include "levelscene/views/EscapeComponentFactory.h"

#include "framework/SimpleTypeName.h"
#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/views/EscapeBoxIceMono.h"
#include "levelscene/views/EscapeEntranceMono.h"
#include "levelscene/views/EscapeGoalConnectorMono.h"
#include "levelscene/views/EscapeGoalGroupMono.h"
#include "levelscene/views/EscapeGoalItemMono.h"
#include "levelscene/views/EscapeHoleLockKeyMono.h"
#include "levelscene/views/EscapeHoleLockMono.h"
#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeMapBufMono_Ice.h"
#include "levelscene/views/EscapeMapBufMono_ManBomb.h"
#include "levelscene/views/EscapeNormalHoleMono.h"
#include "levelscene/views/EscapeSubStation32Mono.h"
#include "levelscene/views/EscapeTileFloorMono.h"
#include "levelscene/views/EscapeUpDownBarrierMono.h"
#include "levelscene/views/EscapeWoodMono.h"
#include "levelscene/views/NotImplementedError.h"
#include "levelscene/views/SingleHoleMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "puzzle/buff/IEscapeBufData.h"
#include "puzzle/model/EscapeTileContent_Barrier.h"
#include "puzzle/model/EscapeTileContent_Entrance.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_Wood.h"
#include "puzzle/model/LinkGroup.h"

namespace escape {

// Can be defined here because it is private and used only in this source file. T must be a
// complete type, so a new view needs its header included above, not just the forward declaration
// in the class header.
template <typename T>
T* EscapeComponentFactory::CreateComponent(std::string_view path, platform::GameObject& parent) {
  // A failed build returns null without a message from here; the error below is only for a
  // template that was built but lacks the component.
  platform::GameObject* object = loader_.Instantiate(path, &parent);
  if (object == nullptr) {
    return nullptr;
  }
  T* component = object->GetComponent<T>();
  if (component == nullptr) {
    platform::Log::Error("EscapeComponentFactory: template ", path, " has no ", SimpleTypeName(typeid(T)));
  }
  return component;
}

EscapeTileFloorMono* EscapeComponentFactory::CreateFloor(platform::GameObject& parent) {
  return CreateComponent<EscapeTileFloorMono>("EscapeTileFloor", parent);
}

// A new kind of content needs a branch here as well as its own create. The casts also match
// classes derived from the named record, so a more derived record with a view of its own must be
// tested before its base.
AbsEscapeTileContentMono* EscapeComponentFactory::CreateTileContent(const IEscapeTileContentData& data,
                                                                    platform::GameObject& parent) {
  // Holes are told by their content type alone, so this test needs no record class and comes
  // before the casts.
  if (data.GetContentType() == MapElementType::NormalHole) {
    return CreateHole(parent);
  }
  if (const auto* man = dynamic_cast<const EscapeTileContent_Man*>(&data)) {
    return CreateMan(*man, parent);
  }
  if (const auto* wood = dynamic_cast<const EscapeTileContent_Wood*>(&data)) {
    return CreateWood(*wood, parent);
  }
  if (const auto* entrance = dynamic_cast<const EscapeTileContent_Entrance*>(&data)) {
    return CreateEntrance(*entrance, parent);
  }
  if (const auto* barrier = dynamic_cast<const EscapeTileContent_Barrier*>(&data)) {
    return CreateBarrier(*barrier, parent);
  }
  // The record is passed by reference to a polymorphic base, so typeid names its actual class, not
  // the interface.
  throw NotImplementedError("not implement type " + SimpleTypeName(typeid(data)));
}

EscapeNormalHoleMono* EscapeComponentFactory::CreateHole(platform::GameObject& parent) {
  return CreateComponent<EscapeNormalHoleMono>("EscapeHole4x4", parent);
}

// The record only selects the create; the same template serves every man, and what sets one apart
// must be given to the view afterwards.
EscapeManMono* EscapeComponentFactory::CreateMan(const EscapeTileContent_Man& /*data*/,
                                                 platform::GameObject& parent) {
  return CreateComponent<EscapeManMono>("EscapeMan", parent);
}

// Forwards to the overload without a record, so wood from the board and wood that grows later
// share one template.
EscapeWoodMono* EscapeComponentFactory::CreateWood(const EscapeTileContent_Wood& /*data*/,
                                                   platform::GameObject& parent) {
  return CreateWood(parent);
}

EscapeWoodMono* EscapeComponentFactory::CreateWood(platform::GameObject& parent) {
  return CreateComponent<EscapeWoodMono>("EscapeWood", parent);
}

EscapeEntranceMono* EscapeComponentFactory::CreateEntrance(const EscapeTileContent_Entrance& /*data*/,
                                                           platform::GameObject& parent) {
  return CreateComponent<EscapeEntranceMono>("EscapeEntrance", parent);
}

EscapeUpDownBarrierMono* EscapeComponentFactory::CreateBarrier(const EscapeTileContent_Barrier& /*data*/,
                                                               platform::GameObject& parent) {
  return CreateComponent<EscapeUpDownBarrierMono>("EscapeBarrier", parent);
}

// CreateTileContent never leads here, so this view has to be asked for by name.
EscapeSubStation32Mono* EscapeComponentFactory::CreateSubStation32(platform::GameObject& parent) {
  return CreateComponent<EscapeSubStation32Mono>("EscapeSubStation32", parent);
}

// The creates return concrete views that convert to the base here; a null from a failed template
// stays null through that conversion. A new buff type needs a case, or it ends in the throw below
// with its number in the message.
AbsEscapeMapBufMono* EscapeComponentFactory::CreateTileBuf(const IEscapeBufData& buf,
                                                           platform::GameObject& parent) {
  switch (buf.GetBufType()) {
    case MapBufType::ManBomb:
      return CreateBuf_ManBomb(parent);
    case MapBufType::Ice:
      return CreateBuf_Ice(parent);
    default:
      throw NotImplementedError(buf.GetBufType() == MapBufType::None
                                    ? std::string("Not Implement None")
                                    : "Not Implement " + std::to_string(static_cast<int>(buf.GetBufType())));
  }
}

EscapeMapBufMono_Ice* EscapeComponentFactory::CreateBuf_Ice(platform::GameObject& parent) {
  return CreateComponent<EscapeMapBufMono_Ice>("EscapeBuf_Ice", parent);
}

EscapeMapBufMono_ManBomb* EscapeComponentFactory::CreateBuf_ManBomb(platform::GameObject& parent) {
  return CreateComponent<EscapeMapBufMono_ManBomb>("EscapeBuf_ManBomb", parent);
}

// The template name comes from the colour item instead of being fixed here, so a colour can have
// its own hole model by a change to the table alone.
SingleHoleMono* EscapeComponentFactory::CreateHoleModel(const EscapeColorConfig::Item& item,
                                                        platform::GameObject& parent) {
  return CreateComponent<SingleHoleMono>(item.HoleModel, parent);
}

// This name belongs to the table as a whole, not to a single colour, so no item is needed.
SingleHoleMono* EscapeComponentFactory::CreateMultiColorHoleModel(platform::GameObject& parent) {
  return CreateComponent<SingleHoleMono>(Colors().GetMultiColorHoleModel(), parent);
}

// Returns the bare object and goes straight to the loader, so no view component is demanded of a
// gem template.
platform::GameObject* EscapeComponentFactory::CreateGemModel(const EscapeColorConfig::Item& item,
                                                             platform::GameObject& parent) {
  return loader_.Instantiate(item.GemModel, &parent);
}

// The colour item is not used: every lock is built from the same template, and any tint has to be
// applied by the caller or the view.
EscapeHoleLockMono* EscapeComponentFactory::CreateHoleLock(const EscapeColorConfig::Item& /*item*/,
                                                           platform::GameObject& parent) {
  return CreateComponent<EscapeHoleLockMono>("EscapeHoleLock", parent);
}

// As with the lock, the colour id does not affect what is built.
EscapeHoleLockKeyMono* EscapeComponentFactory::CreateHoleLockKey(int /*key_color_id*/,
                                                                 platform::GameObject& parent) {
  return CreateComponent<EscapeHoleLockKeyMono>("EscapeHoleLockKey", parent);
}

EscapeGoalGroupMono* EscapeComponentFactory::CreateGoalGroup(platform::GameObject& parent) {
  return CreateComponent<EscapeGoalGroupMono>("EscapeGoalGroup", parent);
}

// The template name has a small "i" in "item"; it is passed to the loader exactly as written.
EscapeGoalItemMono* EscapeComponentFactory::CreateGoalItem(platform::GameObject& parent) {
  return CreateComponent<EscapeGoalItemMono>("EscapeGoalitem", parent);
}

// Two items give C2 and three give C3; a group of four, or of one, also gets C3.
EscapeGoalConnectorMono* EscapeComponentFactory::CreateGoalConnector(const LinkGroup& group,
                                                                     platform::GameObject& parent) {
  return CreateComponent<EscapeGoalConnectorMono>(
      group.ItemIds().size() == 2 ? "EscapeGoalConnect_C2" : "EscapeGoalConnect_C3", parent);
}

// The ice comes without a count; EscapeBoxIceMono::Init has to set it before the first update.
EscapeBoxIceMono* EscapeComponentFactory::CreateBoxIce(platform::GameObject& parent) {
  return CreateComponent<EscapeBoxIceMono>("EscapeBoxIce", parent);
}

// Read through the loader on each call; the factory keeps no table of its own.
const EscapeColorConfig& EscapeComponentFactory::Colors() const {
  return loader_.ColorConfig();
}

}  // namespace escape
