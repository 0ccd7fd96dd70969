/*
 * Builds buff views under the map's game object and wraps each one in a handle that the rules may
 * keep longer than the view lives. CreateTileBuf checks for a map, lets EscapeComponentFactory
 * make the view and returns a BufViewHandle, or null when there is no view to wrap. Each call on
 * the handle resolves its weak reference first.
 */
#include "levelscene/processes/EscapeBufSceneFactory.h"

#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/processes/ManBombProcess.h"
#include "levelscene/views/EscapeComponentFactory.h"
#include "levelscene/views/EscapeMapBufMono_ManBomb.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "levelscene/views/NotImplementedError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape {
namespace {

// What the rules hold of a buff view: calls reach the view while it lives and are dropped once it is gone.
class BufViewHandle final : public IEscapeMapBufMono {
 public:
  BufViewHandle(AbsEscapeMapBufMono& view, EscapeMapMono& map)
      : view_(&view), map_(map.GetGameObject().Handle(), &map) {}

  void OnCreate(const IEscapeBufData& buf) override {
    if (AbsEscapeMapBufMono* view = View()) {
      view->OnCreate(buf);
    }
  }
  void OnLayout() override {
    // The weak handle in map_.first guards the raw pointer in map_.second, which is dereferenced
    // only while the map's game object still resolves.
    if (AbsEscapeMapBufMono* view = View(); view != nullptr && map_.first.Get() != nullptr) {
      view->OnLayout(*map_.second);
    }
  }
  void Enter() override {
    if (AbsEscapeMapBufMono* view = View()) {
      view->Enter();
    }
  }
  int DecreaseScore(int count) override {
    AbsEscapeMapBufMono* view = View();
    // With the view gone the result is 0, whatever the count.
    return view != nullptr ? view->DecreaseScore(count) : 0;
  }
  void Exit() override {
    if (AbsEscapeMapBufMono* view = View()) {
      view->Exit();
    }
  }
  void PlayBombEffect(std::function<void()> on_complete) override {
    if (AbsEscapeMapBufMono* view = View()) {
      view->PlayBombEffect(std::move(on_complete));
    } else if (on_complete) {
      // The callback still runs without a view, inside this very call, so a caller waiting for the
      // blast to end is not left waiting.
      on_complete();
    }
  }

 private:
  AbsEscapeMapBufMono* View() const { return view_.Get(); }

  platform::WeakHandle<AbsEscapeMapBufMono> view_;
  std::pair<platform::WeakHandle<platform::GameObject>, EscapeMapMono*> map_;
};

}  // namespace

std::shared_ptr<IEscapeMapBufMono> EscapeBufSceneFactory::CreateTileBuf(const IEscapeBufData& buf) {
  EscapeMapMono* map = scene_.World.Map;
  if (map == nullptr) {
    return nullptr;
  }
  EscapeComponentFactory factory(scene_.Loader);
  AbsEscapeMapBufMono* view = nullptr;
  try {
    view = factory.CreateTileBuf(buf, map->GetGameObject());
  } catch (const NotImplementedError& error) {
    // Only an unimplemented buff kind is turned into a log line and null; other exceptions pass on
    // to the caller.
    platform::Log::Error("EscapeBufSceneFactory: ", error.what());
    return nullptr;
  }
  if (view == nullptr) {
    return nullptr;
  }
  // Only man-bomb views take the loader's colour configuration; the cast yields null for other
  // kinds.
  if (auto* bomb = dynamic_cast<EscapeMapBufMono_ManBomb*>(view)) {
    bomb->SetColors(&scene_.Loader.ColorConfig());
  }
  return std::make_shared<BufViewHandle>(*view, *map);
}

std::shared_ptr<IManBombProcess> EscapeBufSceneFactory::CreateManBombProcess() {
  return std::make_shared<ManBombProcess>(scene_);
}

}  // namespace escape
