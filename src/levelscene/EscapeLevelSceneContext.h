#pragma once

namespace platform {
class Engine;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeComponentFactory;
class EscapeSceneResLoader;
class IEscapeAudio;
class IEscapeDataStatistics;
class IEscapeLevelScreens;
class IEscapePlayerProgress;
class IEscapeProcessFactory;
class IEscapeTrackEvent;
class ITextAssetSource;

// What the level facade works with; none owned, all alive while the facade is.
struct EscapeLevelSceneContext {
  platform::Engine& Engine;
  platform::TweenManager& Tweens;
  EscapeSceneResLoader& Loader;
  EscapeComponentFactory& Factory;
  ITextAssetSource& Documents;
  IEscapeLevelScreens& Screens;
  IEscapeAudio& Audio;
  IEscapeDataStatistics& Statistics;
  IEscapeTrackEvent& Tracking;
  IEscapePlayerProgress& Player;
  // The board animations; null: the facade's own, drawn on the board's views.
  IEscapeProcessFactory* Processes = nullptr;
  // With no Processes given: every animation ends inside its own start instead.
  bool InstantProcesses = false;
};

}  // namespace escape
