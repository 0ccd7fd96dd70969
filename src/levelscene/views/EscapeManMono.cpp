#include "levelscene/views/EscapeManMono.h"

#include "levelscene/views/EscapeComponentFactory.h"
#include "levelscene/views/EscapeMapMono.h"
#include "platform/core/GameObject.h"
#include "platform/render/ShapeRenderer.h"
#include "puzzle/model/EscapeMapDefine.h"
#include "puzzle/model/EscapeTileContent_Man.h"

namespace escape {

void EscapeManMono::OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& factory) {
  const auto& man = dynamic_cast<const EscapeTileContent_Man&>(data);
  id_ = man.GetContentId();
  color_id_ = man.ColorId();
  cover_ = man.Cover();
  inverse_wood_ = man.InverseWood();
  const EscapeColorConfig::Item& item = factory.Colors().Get(color_id_);
  if (_gemModelPos != nullptr) {
    if (platform::GameObject* gem = factory.CreateGemModel(item, *_gemModelPos)) {
      gem->GetTransform().SetLocalEulerAngles({EscapeMapDefine::GemGlobalRotate.X,
                                               EscapeMapDefine::GemGlobalRotate.Y,
                                               EscapeMapDefine::GemGlobalRotate.Z});
      for (platform::ShapeRenderer* shape : gem->GetComponentsInChildren<platform::ShapeRenderer>(true)) {
        shape->SetColor(item.Color);
      }
      gem_ = gem->Handle();
    }
  }
  ShowHidden(man.IsHidden());
  SetClickEnable(true, "default");
}

void EscapeManMono::OnLayout(EscapeMapMono& map) {
  platform::Vector3 position = map.CalculateTileCoordLocalPosition(cover_);
  if (inverse_wood_) {
    position.y += kInverseWoodHeight;
  }
  GetTransform().SetLocalPosition(position);
}

void EscapeManMono::PlayUnHidden() {
  ShowHidden(false);
}

const platform::ShapeRenderer* EscapeManMono::MainShape() const {
  if (hidden_ && _hiddenGo != nullptr) {
    return _hiddenGo->GetComponentInChildren<platform::ShapeRenderer>(true);
  }
  const platform::GameObject* gem = gem_.Get();
  return gem != nullptr ? gem->GetComponentInChildren<platform::ShapeRenderer>(true) : nullptr;
}

void EscapeManMono::ShowHidden(bool hidden) {
  hidden_ = hidden;
  if (platform::GameObject* gem = gem_.Get()) {
    gem->SetActive(!hidden);
  }
  if (_hiddenGo != nullptr) {
    _hiddenGo->SetActive(hidden);
  }
}

}  // namespace escape
