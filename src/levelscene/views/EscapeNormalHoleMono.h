#pragma once

#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "platform/core/WeakHandle.h"
#include "puzzle/seam/IEscapeHoleView.h"

namespace platform {
class GameObject;
}

namespace escape {

class EscapeTileContent_NormalHole;
class EscapeWorldLabel;
class SingleHoleMono;

// One hole: a ring of its colour (two rings for a two-colour hole) over its cells, its counters as text
// (men still taken, bomb taps left, ice left), and a lock or a key when it has one. Reads its record while
// on the map.
class EscapeNormalHoleMono final : public AbsEscapeTileContentMono, public IEscapeHoleView {
 public:
  using AbsEscapeTileContentMono::OnCreate;

  void OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& factory) override;
  void OnLayout(EscapeMapMono& map) override;
  int GetContentId() const override { return id_; }
  void OnRelease() override;
  bool ClickEnable() const override { return click_enable_; }
  // An empty reason sets the flag directly and leaves the reason set alone.
  void SetClickEnable(bool b, const std::string& reason) override;
  std::string_view KindName() const override { return "hole"; }
  const platform::ShapeRenderer* MainShape() const override;

  void PlayClickEff() override {}
  void PlayUnHidden() override { AbsEscapeTileContentMono::PlayUnHidden(); }
  void UpdateLimitUI() override;
  void UpdateSecondLayerHoleUI() override { UpdateLimitUI(); }
  void PlayLimitOverHidden() override;
  void PlaySecondLayerHoleHidden() override;
  void PlayRainbowEff() override {}
  void DecreaseIceLimit(int count) override;
  void UpdateBombLimitUI(bool init_mode, bool has_man_of_color) override;

  int ColorId() const { return color_id_; }
  // The counter as shown ("" when none).
  std::string CounterText() const;

  platform::GameObject* _goalModelPos = nullptr;
  platform::GameObject* _lockRoot = nullptr;
  EscapeWorldLabel* _limitText = nullptr;

 private:
  void ShowModel(EscapeComponentFactory& factory);

  const EscapeTileContent_NormalHole* data_ = nullptr;
  EscapeComponentFactory* factory_ = nullptr;
  int id_ = 0;
  int color_id_ = 0;
  int ice_remain_ = 0;
  platform::WeakHandle<SingleHoleMono> model_;
};

}  // namespace escape
