#pragma once

#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "platform/core/WeakHandle.h"
#include "puzzle/model/TileCoord.h"

namespace platform {
class GameObject;
}

namespace escape {

// One man: a gem of his colour on his cell, or the grey cover while he is hidden.
class EscapeManMono final : public AbsEscapeTileContentMono {
 public:
  using AbsEscapeTileContentMono::OnCreate;

  static constexpr double kInverseWoodHeight = 0.8;

  void OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& factory) override;
  void OnLayout(EscapeMapMono& map) override;
  int GetContentId() const override { return id_; }
  void OnRelease() override {}
  void PlayUnHidden() override;
  std::string_view KindName() const override { return "man"; }
  const platform::ShapeRenderer* MainShape() const override;

  int ColorId() const { return color_id_; }
  bool IsHidden() const { return hidden_; }

  platform::GameObject* _gemModelPos = nullptr;
  platform::GameObject* _hiddenGo = nullptr;

 private:
  void ShowHidden(bool hidden);

  int id_ = 0;
  int color_id_ = 0;
  TileCoord cover_;
  bool hidden_ = false;
  bool inverse_wood_ = false;
  platform::WeakHandle<platform::GameObject> gem_;
};

}  // namespace escape
