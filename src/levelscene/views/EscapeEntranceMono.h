#pragma once

#include <vector>

#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "platform/math/Vector3.h"

namespace platform {
class GameObject;
}

namespace escape {

class EscapeManMono;
class EscapeTileContent_Entrance;
class EscapeWorldLabel;

// An entrance: a block over its cells turned to its release direction, with the number of batches still
// queued as text and the next batch waiting in its slots as real man views, so that a release only moves
// them out. Reads its record while on the map.
class EscapeEntranceMono final : public AbsEscapeTileContentMono {
 public:
  using AbsEscapeTileContentMono::OnCreate;

  static constexpr float kPopOutShake = 0.2f;
  // Slots beyond the template's are laid out on a grid of this spacing under the gem root.
  static constexpr double kSpareSlotSpacing = 0.35;
  // The tap reason a waiting man holds until he is let out.
  static constexpr const char* kWaitingReason = "entrance";

  void OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& factory) override;
  void OnLayout(EscapeMapMono& map) override;
  int GetContentId() const override { return id_; }
  // Kills its shake; the prepared men are released and dropped.
  void OnRelease() override;
  std::string_view KindName() const override { return "entrance"; }
  const platform::ShapeRenderer* MainShape() const override { return _body; }

  // Prepares the queue's front batch in the slots unless one is prepared or the queue is empty.
  void PreloadInnerMan();
  // Hands the prepared men over and forgets them; empty when none are prepared.
  std::vector<EscapeManMono*> PopoutPreloadedMan();
  // Shakes, shows the queue's new count, and prepares the next batch once the shake ends.
  void PlayPopOut();
  const std::vector<EscapeManMono*>& PreloadedMen() const { return preload_man_list_; }
  std::string CountText() const;

  platform::GameObject* _rotateRoot = nullptr;
  platform::GameObject* _gemRoot = nullptr;
  platform::ShapeRenderer* _body = nullptr;
  EscapeWorldLabel* _text = nullptr;
  std::vector<platform::GameObject*> _gemPositions;

 protected:
  void OnDestroy() override { KillTweens(); }

 private:
  // The doorway, a dark strip along the body's front edge, as wide as this share of the body.
  static constexpr double kMouthWidthShare = 0.7;
  static constexpr double kMouthDepth = 0.36;

  void ShowCount();
  // Fits the body's "Mouth" child, when it has one, to the body's size.
  void PlaceMouth();
  void KillTweens();
  platform::Vector3 SlotPosition(std::size_t index) const;
  EscapeTileContent_Entrance* LiveRecord() const;

  const EscapeTileContent_Entrance* data_ = nullptr;
  EscapeMapMono* map_ = nullptr;
  int id_ = 0;
  std::vector<EscapeManMono*> preload_man_list_;
};

}  // namespace escape
