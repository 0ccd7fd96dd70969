/*
 * Times the frame in which a burst of pooled coin effects starts, on an engine assembled by hand.
 * Engine, resources and component registry feed the instantiator, and the effect manager is
 * created from it on a UI object. Preloading fills the pool before the first burst.
 */
#include "framework/FrameworkComponentTypes.h"
#include "framework/pfx/PfxDefine.h"
#include "framework/pfx/PfxInfo.h"
#include "framework/pfx/PfxManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"
#include "platform/tween/TweenFrameUpdater.h"
#include "platform/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kBurst = 50;
constexpr double kStepSeconds = 1.0 / 60;

// The frame that starts 50 shipped coin effects from a warm pool; the plays then run out untimed, so that
// every burst takes its coins from the pool again.
void BM_PfxBurstOf50(benchmark::State& state) {
  platform::Log::SetEnabled(false);
  platform::TweenManager tweens;
  platform::Engine engine;
  platform::TweenFrameUpdater tween_updater(engine, tweens);
  platform::Resources resources(std::string(ESCAPE_CONTENT_DIR) + "/resources");
  platform::ComponentRegistry registry;
  escape::FrameworkComponentTypes::Register(registry);
  platform::TemplateInstantiator instantiator(engine, resources, registry);
  platform::GameObject& ui = engine.CreateObject("EffectUI");
  escape::PfxManager& manager = escape::PfxManager::Create(ui, instantiator, resources);
  manager.PreloadPfx(escape::PfxDefine::kCoinFly, kBurst, false);
  for (auto _ : state) {
    for (int i = 0; i < kBurst; ++i) {
      escape::PfxInfo info(escape::PfxDefine::kCoinFly);
      // Cycles through the types 2 to 6: i = 4 gives 6 and i = 5 gives 2 again, so a burst of 50
      // holds ten of each.
      info.InfoAssetType = 2 + i % 5;
      info.OriginPos = {100, 100, 0};
      info.TargetPos = {600, 1500, 0};
      manager.Show(info);
    }
    engine.Step(kStepSeconds);
    state.PauseTiming();
    // There is no frame limit here, so the loop relies on every play coming to its end.
    while (manager.ShowingCount() > 0) {
      engine.Step(kStepSeconds);
    }
    state.ResumeTiming();
  }
  // The manager goes first, while the engine, tweens and resources it works with still exist; the
  // step of zero seconds then runs one more frame without moving time on.
  escape::PfxManager::Destroy();
  engine.Step(0.0);
  platform::Log::SetEnabled(true);
}
BENCHMARK(BM_PfxBurstOf50)->Unit(benchmark::kMicrosecond);

}  // namespace
