#pragma once

#include "startup/seam/IFeatureStartUp.h"

namespace platform {
class Resources;
class TemplateInstantiator;
}  // namespace platform

namespace escape {

class AdCountManager;

// The feature managers of the meta features, the level scene and the ads, in the start-up's order.
class GameFeatureStartUp final : public IFeatureStartUp {
 public:
  // The effects are made from the built-in templates and resources, which outlive this.
  GameFeatureStartUp(AdCountManager& ad_counts, platform::TemplateInstantiator& templates,
                     platform::Resources& resources)
      : ad_counts_(ad_counts), templates_(templates), resources_(resources) {}

  void InitManagersBeforeAudio() override;
  void InitManagersAfterNetwork() override;
  void CreateEffectManagers() override;
  bool HasStamina() const override;

 private:
  AdCountManager& ad_counts_;
  platform::TemplateInstantiator& templates_;
  platform::Resources& resources_;
};

}  // namespace escape
