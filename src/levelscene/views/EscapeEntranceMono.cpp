/*
 * Lays an entrance out over its cells and keeps the next batch of men standing ready in it.
 * OnCreate binds the record, and OnLayout then sizes and turns the block and prepares the first
 * batch. For a release, PopoutPreloadedMan hands the men over and PlayPopOut shakes the block and
 * prepares the next batch. The list of prepared men links these steps: a new batch is made only
 * while it is empty. Queue contents are read from the loaded map by id each time, so the count
 * follows the model.
 */
#include "levelscene/views/EscapeEntranceMono.h"

#include <cmath>

#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldLabel.h"
#include "platform/core/GameObject.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeTileContent_Entrance.h"

namespace escape {

// A record of another class throws std::bad_cast here. The id is copied so that it can still be
// given after OnRelease drops the record.
void EscapeEntranceMono::OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& /*factory*/) {
  data_ = &dynamic_cast<const EscapeTileContent_Entrance&>(data);
  id_ = data_->GetContentId();
}

void EscapeEntranceMono::OnLayout(EscapeMapMono& map) {
  map_ = &map;
  GetTransform().SetLocalPosition(map.CalculateCoversLocalPosition(data_->Covers()));
  const TileCoord extent = EscapeMapMono::CoversExtent(data_->Covers());
  if (_body != nullptr) {
    const platform::Vector3 size = _body->Size();
    // Covers of 2 by 1 cells give a body of 1.95 by 0.95, which leaves a narrow gap to the
    // neighbours; the height stays as the template has it.
    _body->SetSize({extent.X() - 0.05, size.y, extent.Y() - 0.05});
    // Must follow SetSize, because the mouth is fitted to the body's new size.
    PlaceMouth();
  }
  // Direction value 4 is the unturned pose and each step adds a quarter turn: 6 gives (6 - 4) * 90
  // = 180 degrees.
  if (_rotateRoot != nullptr) {
    _rotateRoot->GetTransform().SetLocalEulerAngles(
        {0, (static_cast<int>(data_->Direction()) - 4) * 90.0, 0});
  }
  ShowCount();
  PreloadInnerMan();
}

// The caller has checked _body, which is used here without a test.
void EscapeEntranceMono::PlaceMouth() {
  platform::GameObject* mouth = _body->GetGameObject().FindChild("Mouth");
  auto* shape = mouth != nullptr ? mouth->GetComponent<platform::ShapeRenderer>() : nullptr;
  if (shape == nullptr) {
    return;
  }
  const platform::Vector3 body = _body->Size();
  shape->SetSize({body.x * kMouthWidthShare, 1, kMouthDepth});
  // Raised 0.002 above the body's top so the two surfaces do not coincide. For a depth of 1.95 the
  // centre lies at 0.18 + 0.05 - 0.975 = -0.745, so the strip starts 0.05 inside the front edge.
  mouth->GetTransform().SetLocalPosition({0, body.y / 2 + 0.002, kMouthDepth / 2 + 0.05 - body.z / 2});
}

// Only men still waiting are released; those already handed over have left the list and are not
// touched.
void EscapeEntranceMono::OnRelease() {
  KillTweens();
  for (EscapeManMono* man : preload_man_list_) {
    man->OnRelease();
  }
  preload_man_list_.clear();
  data_ = nullptr;
  map_ = nullptr;
}

// Null once the view is released, while no map is loaded, or when the id no longer leads to an
// entrance. Callers treat that as an empty queue.
EscapeTileContent_Entrance* EscapeEntranceMono::LiveRecord() const {
  EscapeDataManager* data = EscapeDataManager::Instance();
  if (data_ == nullptr || data == nullptr || !data->IsLoaded()) {
    return nullptr;
  }
  return dynamic_cast<EscapeTileContent_Entrance*>(data->MapData().FindContent(id_));
}

void EscapeEntranceMono::PreloadInnerMan() {
  EscapeTileContent_Entrance* record = LiveRecord();
  if (record == nullptr || map_ == nullptr || record->Queue().empty() || !preload_man_list_.empty()) {
    return;
  }
  platform::GameObject* root = _gemRoot != nullptr ? _gemRoot : &GetGameObject();
  const auto& men = record->PreviewInnerMans();
  for (std::size_t i = 0; i < men.size(); ++i) {
    auto* man = dynamic_cast<EscapeManMono*>(map_->RuntimePreloadContentMono(*men[i], root));
    // A man without a view is skipped but keeps his slot: if the second of three fails, the others
    // still stand in slots 0 and 2.
    if (man == nullptr) {
      continue;
    }
    // A waiting man is no content of the map yet: a tap on the entrance must not reach him.
    man->SetClickEnable(false, kWaitingReason);
    // PopoutPreloadedMan does not drop the waiting reason, so whoever takes the men must do that
    // before they can be tapped.
    preload_man_list_.push_back(man);
    man->GetTransform().SetLocalPosition(SlotPosition(i));
    man->GetTransform().SetLocalScale(platform::Vector3::One());
  }
}

platform::Vector3 EscapeEntranceMono::SlotPosition(std::size_t index) const {
  if (index < _gemPositions.size() && _gemPositions[index] != nullptr) {
    return _gemPositions[index]->GetTransform().LocalPosition();
  }
  // More men than the template has slots: the rest stand on a small grid instead of on one point.
  const std::size_t spare = index - std::min(index, _gemPositions.size());
  // With 4 slots, index 8 is spare 4: column 4 % 3 - 1 = 0 and row 1, so {0, 0, 0.35}.
  const double column = static_cast<double>(spare % 3) - 1.0;
  const double row = std::floor(static_cast<double>(spare) / 3.0);
  return {column * kSpareSlotSpacing, 0, row * kSpareSlotSpacing};
}

std::vector<EscapeManMono*> EscapeEntranceMono::PopoutPreloadedMan() {
  std::vector<EscapeManMono*> men = std::move(preload_man_list_);
  // A moved-from vector has no guaranteed content, and PreloadInnerMan needs this one empty to
  // prepare the next batch.
  preload_man_list_.clear();
  return men;
}

// Call it after PopoutPreloadedMan; while the old men are still listed, the preload at the end
// does nothing.
void EscapeEntranceMono::PlayPopOut() {
  KillTweens();
  ShowCount();
  platform::TweenManager* tweens = platform::TweenManager::Current();
  // With no tweens there is no shake to wait for, so the next batch is prepared at once.
  if (tweens == nullptr) {
    PreloadInnerMan();
    return;
  }
  auto shake = platform::TransformTweens(*tweens, GetTransform())
                   .ShakeScale(kPopOutShake, {{0.1, 0.1, 0.1}, 2, 90.0f, true});
  // The callback holds a plain this, so OnRelease and OnDestroy both kill the shake before the
  // view goes.
  shake->OnComplete([this] { PreloadInnerMan(); });
}

void EscapeEntranceMono::KillTweens() {
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    platform::TransformTweens(*tweens, GetTransform()).Kill();
  }
}

// Counts batches, not men: two queued batches of three men show "2".
std::string EscapeEntranceMono::CountText() const {
  const EscapeTileContent_Entrance* record = LiveRecord();
  return std::to_string(record != nullptr ? record->Queue().size() : 0);
}

void EscapeEntranceMono::ShowCount() {
  if (_text != nullptr) {
    _text->SetText(CountText());
  }
}

}  // namespace escape
