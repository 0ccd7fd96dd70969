#pragma once

#include "levelscene/views/AbsEscapeTileContentMono.h"

namespace platform {
class GameObject;
}

namespace escape {

class EscapeTileContent_Entrance;
class EscapeWorldLabel;

// An entrance: a block over its cells turned to its release direction, with the number of batches still
// queued as text. Reads its record while on the map.
class EscapeEntranceMono final : public AbsEscapeTileContentMono {
 public:
  using AbsEscapeTileContentMono::OnCreate;

  void OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& factory) override;
  void OnLayout(EscapeMapMono& map) override;
  int GetContentId() const override { return id_; }
  void OnRelease() override { data_ = nullptr; }
  std::string_view KindName() const override { return "entrance"; }
  const platform::ShapeRenderer* MainShape() const override { return _body; }

  platform::GameObject* _rotateRoot = nullptr;
  platform::GameObject* _gemRoot = nullptr;
  platform::ShapeRenderer* _body = nullptr;
  EscapeWorldLabel* _text = nullptr;

 private:
  const EscapeTileContent_Entrance* data_ = nullptr;
  int id_ = 0;
};

}  // namespace escape
