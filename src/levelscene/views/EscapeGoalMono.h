#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "puzzle/seam/IEscapeGoalView.h"

namespace platform {
class GameObject;
}

namespace escape {

class EscapeGoalData;

// The goal lanes' place above the station. The lanes and boxes themselves come with their own views.
class EscapeGoalMono final : public platform::Component, public IEscapeGoalView {
 public:
  static constexpr double kPullTowardStation = 0.7;

  void LoadData(EscapeGoalData& data) { data_ = &data; }
  void UnloadData() { data_ = nullptr; }
  // Stands at the anchor's depth plus 0.7 of the way to the station's top; without an anchor it keeps its
  // place.
  void AdaptScreen(double scale, double station_top_z, std::optional<platform::Vector3> anchor);

  IEscapeGoalItemView* GetItemById(int /*lane_id*/, int /*box_id*/) override { return nullptr; }

  platform::GameObject* _groupsRoot = nullptr;

 private:
  EscapeGoalData* data_ = nullptr;
};

}  // namespace escape
