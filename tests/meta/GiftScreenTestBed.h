/*
 * Adds real screen templates and running tweens to the gift fixture. SetUp fills one component
 * registry from three modules, builds an instantiator on it and lends that to UIManager, which
 * TearDown takes back first.
 */
#pragma once

#include <memory>
#include <string>

#include "GiftTestBed.h"
#include "framework/FrameworkComponentTypes.h"
#include "framework/ui/UIManager.h"
#include "meta/failbanner/FailBannerComponentTypes.h"
#include "meta/giftui/GiftUIComponentTypes.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"
#include "platform/tween/TweenFrameUpdater.h"
#include "platform/tween/TweenManager.h"

namespace escape::testing {

// The gift tables with the shipped offer screens: their templates are built by the engine's own
// instantiator, and tweens run with its frames.
class GiftScreenTest : public GiftTest {
 protected:
  void SetUp() override {
    GiftTest::SetUp();
    // Needs the engine, so it follows the base set-up.
    tween_updater_ = std::make_unique<platform::TweenFrameUpdater>(*engine_, tweens_);
    FrameworkComponentTypes::Register(registry_);
    GiftUIComponentTypes::Register(registry_);
    FailBannerComponentTypes::Register(registry_);
    instantiator_ = std::make_unique<platform::TemplateInstantiator>(*engine_, resources_, registry_);
    UIManager::SetTemplates(instantiator_.get());
  }
  void TearDown() override {
    // UIManager was given a plain pointer to instantiator_, so it lets go while the instantiator
    // still exists.
    UIManager::Reset();
    GiftTest::TearDown();
    tween_updater_.reset();
  }

  // Members are destroyed in reverse order: the updater goes before its tweens, the instantiator
  // before its registry and resources.
  platform::TweenManager tweens_;
  std::unique_ptr<platform::TweenFrameUpdater> tween_updater_;
  platform::Resources resources_{std::string(ESCAPE_CONTENT_DIR) + "/resources"};
  platform::ComponentRegistry registry_;
  std::unique_ptr<platform::TemplateInstantiator> instantiator_;
};

}  // namespace escape::testing
