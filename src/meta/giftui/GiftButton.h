#pragma once

#include "meta/gift/GiftData.h"
#include "meta/home/MainSceneEntranceBase.h"

namespace platform {
class Label;
}

namespace escape {

class CustomButton;

// One home slot's gift button: the gift's icon with its countdown; a tap opens the gift's dialog. It stands
// inside the gift entrance and is not registered with the home page itself.
class GiftButton final : public MainSceneEntranceBase {
 public:
  static constexpr const char* kPlusIconTemplate = "Prefabs/GiftButtonPlus";
  static constexpr const char* kNormalIconTemplate = "Prefabs/GiftButtonNormal";
  static constexpr const char* kDayFormatKey = "Language497";

  void Init(const GiftData& data);
  const GiftData& Data() const { return _data; }

  platform::GameObject& Root() override;
  MainSceneEntranceType EntranceType() const override { return MainSceneEntranceType::None; }
  bool IsActive() const override { return false; }
  void Init(ISceneMainContent& /*content*/) override {}
  platform::Task AddAnimation(std::function<void()> completed) override;
  void Guide(std::function<void()> completed) override { completed(); }
  void AutoEject(std::function<void(bool is_break)> completed) override { completed(false); }

 protected:
  void OnCreate() override;

 private:
  friend class GiftUIComponentTypes;

  void OnClick();

  platform::GameObject* _root = nullptr;
  CustomButton* _entranceButton = nullptr;
  platform::Label* _timerTex = nullptr;
  platform::WeakHandle<platform::GameObject> icon_;
  GiftData _data;
};

}  // namespace escape
