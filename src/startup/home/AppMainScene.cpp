/*
 * Runs the home shell: a row of toggles selects one content page, which is created from a template
 * under a common parent. Control runs through the toggles: start-up and SelectTab switch one on,
 * its callback updates the bar and then replaces the page. A weak handle to the current shell is
 * set on creation, which lets static callers find it without owning it.
 */
#include "startup/home/AppMainScene.h"

#include "framework/ui/LayerController.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"
#include "meta/home/HomeTrack.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Toggle.h"

namespace escape {

// Returns null, after logging an error, both when the template fails to load and when its root
// lacks this component.
AppMainScene* AppMainScene::Create() {
  platform::GameObject* shell = UIManager::LoadScene(kTemplatePath, MainLayer);
  auto* scene = shell != nullptr ? shell->GetComponent<AppMainScene>() : nullptr;
  if (scene == nullptr) {
    platform::Log::Error("AppMainScene: the home shell could not be loaded");
  }
  return scene;
}

platform::GameObject* AppMainScene::Mask() {
  AppMainScene* scene = Instance();
  return scene != nullptr ? scene->mask_ : nullptr;
}

void AppMainScene::OnCreate() {
  instance_ = platform::WeakHandle<AppMainScene>(this);
}

// The handle is cleared only if it still refers to this object, so destroying an older shell does
// not unregister a newer one.
void AppMainScene::OnDestroy() {
  if (instance_.Key() == this) {
    instance_ = {};
  }
  LayerContainer::OnDestroy();
}

void AppMainScene::OnStart() {
  SetupToggles(kHomeTab);
}

void AppMainScene::SetupToggles(int initial) {
  all_toggles_.clear();
  if (tag_toggle_group_ != nullptr) {
    for (std::size_t i = 0; i < tag_toggle_group_->ChildCount(); ++i) {
      if (auto* toggle = tag_toggle_group_->Child(i)->GetComponent<platform::Toggle>()) {
        // The index counts toggles, not children: for a toggle, a plain object and another toggle,
        // the toggles get 0 and 1. These numbers select the check mark and the content template,
        // so the order of the children matters.
        const int index = static_cast<int>(all_toggles_.size());
        toggle->AddValueChanged([this, index](bool on) { OnToggleChanged(index, on); });
        all_toggles_.push_back(toggle);
      }
    }
  }
  // Without a toggle for the initial tab there is no callback to rely on, so the page is loaded
  // directly and the bar stays as it is.
  if (initial < 0 || initial >= static_cast<int>(all_toggles_.size())) {
    LoadContent(initial);
    return;
  }
  platform::Toggle* toggle = all_toggles_[static_cast<std::size_t>(initial)];
  // A toggle that is already on would have no change to announce, so the handler is called by
  // hand; otherwise switching it on triggers the handler.
  if (toggle->IsOn()) {
    OnToggleChanged(initial, true);
  } else {
    toggle->SetIsOn(true);
  }
}

// An index outside the row is ignored. The page itself is loaded by the toggle's callback, not
// here.
void AppMainScene::SelectTab(int index) {
  if (index >= 0 && index < static_cast<int>(all_toggles_.size())) {
    all_toggles_[static_cast<std::size_t>(index)]->SetIsOn(true);
  }
}

void AppMainScene::OnToggleChanged(int index, bool on) {
  UpdateBar(index, on);
  if (on) {
    LoadContent(index);
  }
}

// Moving from tab 0 to tab 2 brings two calls. The one for 2 turning on sets every mark, leaving
// only mark 2 active; the one for 0 turning off touches mark 0 alone. The marks therefore end up
// the same whichever call comes first.
void AppMainScene::UpdateBar(int index, bool on) {
  for (std::size_t k = 0; k < check_marks_.size(); ++k) {
    if (check_marks_[k] != nullptr) {
      // Only the toggle turning on decides the marks; one turning off leaves the newly chosen mark alone.
      if (on || static_cast<int>(k) == index) {
        check_marks_[k]->SetActive(on && static_cast<int>(k) == index);
      }
    }
  }
  if (bg_image_ != nullptr && (on || index == kHomeTab)) {
    bg_image_->SetActive(on && index == kHomeTab);
  }
  if (bg_image2_ != nullptr && (on || index != kHomeTab)) {
    bg_image2_->SetActive(on && index != kHomeTab);
  }
  // Clicks are tracked only for the tab turning on, so one switch is not counted twice. This
  // includes the initial selection made at start.
  if (!on) {
    return;
  }
  switch (index) {
    case 0:
      HomeTrack::Home_Button_Click("Shop");
      HomeTrack::Pop_Store_Open("Icon", "Home");
      break;
    case kHomeTab:
      HomeTrack::Home_Button_Click("Home");
      break;
    case 2:
      HomeTrack::Home_Button_Click("Setting");
      break;
    default:
      break;
  }
}

// Asking for the page already selected changes nothing, so its state is kept. Otherwise the old
// page is destroyed before the new one is made.
void AppMainScene::LoadContent(int index) {
  if (index == cur_content_index_) {
    return;
  }
  // The handle yields null if the page has already been destroyed elsewhere, in which case there
  // is nothing to remove.
  if (platform::GameObject* old = content_go_.Get()) {
    old->Destroy();
  }
  content_go_ = {};
  cur_content_index_ = index;
  // An index with no template, a missing parent or a missing layer controller all give a null
  // page, which is logged and leaves the content area empty.
  const bool known = index >= 0 && index < static_cast<int>(content_templates_.size());
  platform::GameObject* page = known && content_trans_ != nullptr && LayerController::HasInstance()
                                   ? LayerController::Instance().InstantiateTemplate(
                                         content_templates_[static_cast<std::size_t>(index)], *content_trans_)
                                   : nullptr;
  if (page == nullptr) {
    platform::Log::Error("load mainLayer failed");
    return;
  }
  page->GetTransform().SetLocalScale({1, 1, 1});
  page->SetActive(true);
  content_go_ = page->Handle();
}

}  // namespace escape
