#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace escape {

class EscapeWorldLabel;

// The ice over a goal box and how many men it still holds back. It cracks (mesh "b") once a quarter of its
// starting count is gone, and breaks with an effect when the count reaches 0.
class EscapeBoxIceMono final : public platform::Component {
 public:
  static constexpr double kCrackShare = 0.75;
  static constexpr float kEffectDuration = 1.5f;
  static constexpr double kEffectScale = 1.5;

  void Init(int count);
  void UpdateScore(int count);
  void TryChangeMeshState(int count);
  // The effect, then Release.
  void UnlockIce();
  void PlayEff();
  // Destroys the ice once.
  void Release();
  // "a", "b", or empty before Init.
  const std::string& CurrentMesh() const { return cur_show_mesh_; }

  EscapeWorldLabel* _text = nullptr;
  platform::GameObject* _meshA = nullptr;
  platform::GameObject* _meshB = nullptr;

 private:
  void ShowMesh(const std::string& mesh);
  void ShowCount(int count);

  std::string cur_show_mesh_;
  int origin_num_ = 0;
  bool released_ = false;
};

}  // namespace escape
