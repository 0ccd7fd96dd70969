#pragma once

#include <vector>

#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "puzzle/model/TileCoord.h"

namespace escape {

// A wood block over its cells.
class EscapeWoodMono final : public AbsEscapeTileContentMono {
 public:
  using AbsEscapeTileContentMono::OnCreate;

  void OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& factory) override;
  void OnLayout(EscapeMapMono& map) override;
  int GetContentId() const override { return id_; }
  void OnRelease() override {}
  std::string_view KindName() const override { return "wood"; }
  const platform::ShapeRenderer* MainShape() const override { return _renderer; }

  platform::ShapeRenderer* _renderer = nullptr;

 private:
  int id_ = 0;
  std::vector<TileCoord> covers_;
};

}  // namespace escape
