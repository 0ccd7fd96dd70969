/*
 * Shows how much of the ice is left, as a number and as one of two meshes. Init must come first,
 * since it sets the count that later ones are measured against and the mesh that may crack.
 * UpdateScore then follows the count but never removes the ice, not even at 0; that takes a call
 * to UnlockIce.
 */
#include "levelscene/views/EscapeBoxIceMono.h"

#include "framework/pfx/PfxDefine.h"
#include "framework/pfx/PfxInfo.h"
#include "framework/pfx/PfxManager.h"
#include "levelscene/views/EscapeWorldLabel.h"
#include "platform/core/GameObject.h"

namespace escape {

void EscapeBoxIceMono::Init(int count) {
  origin_num_ = count;
  ShowMesh("a");
  ShowCount(count);
}

void EscapeBoxIceMono::UpdateScore(int count) {
  TryChangeMeshState(count);
  ShowCount(count);
}

// With a start of 10 the limit is 7.5, so 8 leaves the ice whole and 7 cracks it. Once "b" shows,
// the first test fails, so the crack effect plays once per Init.
void EscapeBoxIceMono::TryChangeMeshState(int count) {
  if (cur_show_mesh_ == "a" && origin_num_ * kCrackShare >= count) {
    ShowMesh("b");
    PlayEff();
  }
}

void EscapeBoxIceMono::UnlockIce() {
  PlayEff();
  Release();
}

void EscapeBoxIceMono::PlayEff() {
  PfxManager* effects = PfxManager::Instance();
  if (effects == nullptr) {
    return;
  }
  // Place and scale are read from the ice now, so UnlockIce has to play the effect before it
  // releases the object.
  PfxInfo info(PfxDefine::kBoxIceBroken);
  // The ice goes at once, so the effect plays beside it.
  info.Parent =
      GetGameObject().Parent() != nullptr ? GetGameObject().Parent()->Handle() : GetGameObject().Handle();
  info.IsWorld = true;
  info.Duration = kEffectDuration;
  info.OriginPos = GetTransform().Position();
  info.Scale.From = GetTransform().LossyScale() * kEffectScale;
  effects->Show(info);
}

void EscapeBoxIceMono::Release() {
  if (released_) {
    return;
  }
  released_ = true;
  GetGameObject().Destroy();
}

void EscapeBoxIceMono::ShowMesh(const std::string& mesh) {
  cur_show_mesh_ = mesh;
  if (_meshA != nullptr) {
    _meshA->SetActive(mesh == "a");
  }
  if (_meshB != nullptr) {
    _meshB->SetActive(mesh == "b");
  }
}

void EscapeBoxIceMono::ShowCount(int count) {
  if (_text != nullptr) {
    _text->SetText(std::to_string(count));
  }
}

}  // namespace escape
