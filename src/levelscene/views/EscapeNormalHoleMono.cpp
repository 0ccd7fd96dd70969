#include "levelscene/views/EscapeNormalHoleMono.h"

#include "levelscene/views/EscapeComponentFactory.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldLabel.h"
#include "levelscene/views/SingleHoleMono.h"
#include "platform/core/GameObject.h"
#include "platform/render/ShapeRenderer.h"
#include "puzzle/model/EscapeMapDefine.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"

namespace escape {

void EscapeNormalHoleMono::OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& factory) {
  data_ = &dynamic_cast<const EscapeTileContent_NormalHole&>(data);
  factory_ = &factory;
  id_ = data_->GetContentId();
  color_id_ = data_->ColorId();
  ice_remain_ = data_->RemainIceLimitCount();
  ShowModel(factory);
  if (data_->IsIceLimit()) {
    SetClickEnable(false, "IceLimit");
  } else {
    SetClickEnable(true, "");
  }
  if (_lockRoot != nullptr) {
    if (data_->IsLocked()) {
      factory.CreateHoleLock(factory.Colors().Get(color_id_), *_lockRoot);
    }
    if (data_->HasKey()) {
      if (platform::GameObject* key = factory.CreateHoleLockKey(data_->KeyColorId(), *_lockRoot)) {
        const platform::Color color = factory.Colors().Get(data_->KeyColorId()).Color;
        for (platform::ShapeRenderer* shape : key->GetComponentsInChildren<platform::ShapeRenderer>(true)) {
          shape->SetColor(color);
        }
      }
    }
  }
  UpdateLimitUI();
}

void EscapeNormalHoleMono::ShowModel(EscapeComponentFactory& factory) {
  if (_goalModelPos == nullptr) {
    return;
  }
  int second_color = 0;
  int second_need = 0;
  const bool second_layer = data_->IsSecondLayerActive(second_color, second_need);
  const EscapeColorConfig::Item& item = factory.Colors().Get(second_layer ? second_color : color_id_);
  SingleHoleMono* model = nullptr;
  platform::Color inner = item.Color;
  if (!second_layer && data_->IsMultiColorHole()) {
    model = factory.CreateMultiColorHoleModel(*_goalModelPos);
    inner = factory.Colors().Get(data_->MultiColorId()).Color;
  } else {
    model = factory.CreateHoleModel(item, *_goalModelPos);
  }
  if (model != nullptr) {
    model->GetTransform().SetLocalEulerAngles({EscapeMapDefine::GemGlobalRotate.X,
                                               EscapeMapDefine::GemGlobalRotate.Y,
                                               EscapeMapDefine::GemGlobalRotate.Z});
    model->SetColors(item.Color, inner);
    model_ = platform::WeakHandle<SingleHoleMono>(model);
  }
}

void EscapeNormalHoleMono::OnLayout(EscapeMapMono& map) {
  GetTransform().SetLocalPosition(map.CalculateCoversLocalPosition(data_->Covers()));
}

void EscapeNormalHoleMono::OnRelease() {
  data_ = nullptr;
}

void EscapeNormalHoleMono::SetClickEnable(bool b, const std::string& reason) {
  if (reason.empty()) {
    click_enable_ = b;
    return;
  }
  AbsEscapeTileContentMono::SetClickEnable(b, reason);
}

const platform::ShapeRenderer* EscapeNormalHoleMono::MainShape() const {
  const SingleHoleMono* model = model_.Get();
  return model != nullptr ? model->Band() : nullptr;
}

std::string EscapeNormalHoleMono::CounterText() const {
  if (data_ == nullptr) {
    return {};
  }
  std::string text;
  const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : " ") + part; };
  int second_color = 0;
  int second_need = 0;
  if (data_->IsSecondLayerActive(second_color, second_need)) {
    add(std::to_string(second_need));
  } else if (data_->IsLimit()) {
    add(std::to_string(data_->RemainLimitCount()));
  }
  if (data_->IsBombLimit()) {
    add("bomb " + std::to_string(data_->RemainBombLimitCount()));
  }
  if (data_->IsIceLimit() && ice_remain_ > 0) {
    add("ice " + std::to_string(ice_remain_));
  }
  return text;
}

void EscapeNormalHoleMono::UpdateLimitUI() {
  if (_limitText != nullptr) {
    _limitText->SetText(CounterText());
  }
}

void EscapeNormalHoleMono::PlayLimitOverHidden() {
  SetClickEnable(false, "LimitOver");
  GetGameObject().SetActive(false);
}

void EscapeNormalHoleMono::PlaySecondLayerHoleHidden() {
  SetClickEnable(false, "SecondLayerHidden");
  UpdateLimitUI();
  int second_color = 0;
  int second_need = 0;
  if (data_ != nullptr && !data_->IsSecondLayerActive(second_color, second_need) && factory_ != nullptr) {
    if (SingleHoleMono* model = model_.Get()) {
      model->GetGameObject().Destroy();
    }
    ShowModel(*factory_);
    // The reason itself is dropped (not only the flag), so that later locks and unlocks open the hole again.
    SetClickEnable(true, "SecondLayerHidden");
  }
}

void EscapeNormalHoleMono::DecreaseIceLimit(int count) {
  ice_remain_ -= count;
  if (ice_remain_ <= 0) {
    SetClickEnable(true, "IceLimit");
  }
  UpdateLimitUI();
}

void EscapeNormalHoleMono::UpdateBombLimitUI(bool /*init_mode*/, bool /*has_man_of_color*/) {
  UpdateLimitUI();
}

}  // namespace escape
