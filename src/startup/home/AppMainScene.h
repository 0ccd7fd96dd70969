#pragma once

#include <string>
#include <vector>

#include "framework/ui/LayerContainer.h"
#include "platform/core/WeakHandle.h"

namespace platform {
class GameObject;
class Toggle;
}  // namespace platform

namespace escape {

// The home shell on the main layer: a bottom bar of three tabs (0 shop, 1 home, 2 settings) showing one page
// at a time, each page made anew from its template on every tab change.
class AppMainScene final : public LayerContainer {
 public:
  static constexpr const char* kTemplatePath = "AppMainScene";
  static constexpr int kHomeTab = 1;

  // Loads the shell on the main layer; the open shell, or null (logged).
  static AppMainScene* Create();
  static AppMainScene* Instance() { return instance_.Get(); }
  // The cover shown while the home page's start sequence runs; null without a shell.
  static platform::GameObject* Mask();

  // Turns the tab's toggle on, as a tap on it does.
  void SelectTab(int index);
  int CurContentIndex() const { return cur_content_index_; }
  platform::GameObject* ContentGo() const { return content_go_.Get(); }
  const std::vector<platform::Toggle*>& AllToggles() const { return all_toggles_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  friend class HomeShellComponentTypes;

  void SetupToggles(int initial);
  void OnToggleChanged(int index, bool on);
  void UpdateBar(int index, bool on);
  void LoadContent(int index);

  platform::GameObject* content_trans_ = nullptr;
  platform::GameObject* bg_image_ = nullptr;
  platform::GameObject* bg_image2_ = nullptr;
  platform::GameObject* mask_ = nullptr;
  platform::GameObject* tag_toggle_group_ = nullptr;
  std::vector<platform::GameObject*> check_marks_;
  std::vector<std::string> content_templates_;

  std::vector<platform::Toggle*> all_toggles_;
  platform::WeakHandle<platform::GameObject> content_go_;
  int cur_content_index_ = -1;

  inline static platform::WeakHandle<AppMainScene> instance_;
};

}  // namespace escape
