#pragma once

#include <array>
#include <memory>

#include "framework/EventListener.h"
#include "playerdata/PropType.h"
#include "puzzle/model/TileCoord.h"
#include "puzzle/seam/EscapeGuideEvents.h"

namespace escape {

class GuideOverlay;
class IPropClickEvent;

// The tutorial of a newly unlocked prop: tap its HUD button, then use it where shown. Made once and kept.
class PropGuideManager final {
 public:
  static constexpr const char* kReason = "propguide";
  static constexpr double kGroupMaskRaise = 15;
  // The guided cells of the prop levels' boards: the carrier's two man groups and the column of cells freed
  // with them (x and y ranges), the rainbow's two holes.
  static constexpr std::array<TileCoord, 2> kUfoGroups{TileCoord{2, 1}, TileCoord{3, 5}};
  static constexpr TileCoord kUfoColumnFrom{2, 0};
  static constexpr TileCoord kUfoColumnTo{3, 7};
  static constexpr std::array<TileCoord, 2> kRainbowHoles{TileCoord{5, 10}, TileCoord{6, 11}};

  static PropGuideManager* Instance() { return instance_.get(); }
  // Makes the instance once.
  static PropGuideManager& Create();
  static void Destroy();
  ~PropGuideManager();
  PropGuideManager(const PropGuideManager&) = delete;
  PropGuideManager& operator=(const PropGuideManager&) = delete;

  void Init(PropType prop);
  bool IsGuiding() const { return _isGuiding; }
  // True unless a tutorial runs for another prop.
  bool CanClickProp(PropType prop) const { return !_isGuiding || prop == _curPropType; }
  int GuideStep() const { return _step; }
  PropType CurrentProp() const { return _curPropType; }
  const GuideOverlay* Overlay() const { return _ui.get(); }

 private:
  PropGuideManager() = default;
  void OnPropClick(const IPropClickEvent& event);
  void OnPropGuide(const IPropGuideEvent& event);
  void OnUfoGuideFinish(const IUFOGuideFinishEvent& event);
  void GuideEnd();
  // False, logged, when a cell has no content: the tutorial has then ended.
  bool FreeGuided(const std::array<TileCoord, 2>& cells);

  PropType _curPropType = PropType::Holder;
  std::unique_ptr<GuideOverlay> _ui;
  int _step = 0;
  bool _isGuiding = false;
  EventListener _subscriber;
  inline static std::unique_ptr<PropGuideManager> instance_;
};

}  // namespace escape
