#pragma once

#include "platform/core/Component.h"
#include "playerdata/devtools/GMInfo.h"

namespace platform {
class GameObject;
class Label;
class Toggle;
class ToggleGroup;
}  // namespace platform

namespace escape {

// One toggle of the tool list, standing for one row of the table: posts GM_OnSelected with the row's
// position whenever it is switched on.
class GMItem final : public platform::Component {
 public:
  void Init(int index, const GMInfo& info, platform::ToggleGroup* group, bool is_on);
  int Index() const { return _index; }
  platform::Toggle* GetToggle() const { return _toggle; }

 private:
  friend class DevToolComponentTypes;

  platform::Label* _title = nullptr;
  platform::GameObject* _mask = nullptr;
  platform::Toggle* _toggle = nullptr;
  GMType _gMType = GMType::Prop;
  GMInfo _gmInfo;
  int _index = 0;
};

}  // namespace escape
