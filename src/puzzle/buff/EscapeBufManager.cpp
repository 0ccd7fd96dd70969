/*
 * Owns the single manager of a level's buffs and passes calls on to the behaviour of each kind.
 * Create comes first, then Load puts each parsed buff online with its view, and EnterGame starts
 * the behaviours. TryGetBufOnCoords gathers the online buffs on given tiles, grouped by kind, in
 * the form that TryPerformRainbowHole takes to send each behaviour its own buffs.
 */
#include "puzzle/buff/EscapeBufManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "puzzle/document/MapBufEditorDataParser.h"

namespace escape {

using platform::Log;

namespace {
std::unique_ptr<EscapeBufManager> instance;
}  // namespace

EscapeBufManager* EscapeBufManager::Instance() {
  return instance.get();
}

EscapeBufManager& EscapeBufManager::Create(EscapeMapData& map_data,
                                           RemoveOnCopyList<EscapeDataListener_Hole>& hole_listeners,
                                           IEscapeBufSceneFactory* scene) {
  // The old manager is released before the new one is built, so two sets of behaviours never
  // listen to holes together.
  Destroy();
  // The constructor is private, which rules out std::make_unique.
  instance.reset(new EscapeBufManager(map_data, hole_listeners, scene));
  return *instance;
}

void EscapeBufManager::Destroy() {
  if (instance) {
    instance->Release();
    instance.reset();
  }
}

// buf_impls_ points at the ice_ and man_bomb_ members of this same object, so a copied or moved
// manager would call into the old one.
EscapeBufManager::EscapeBufManager(EscapeMapData& map_data,
                                   RemoveOnCopyList<EscapeDataListener_Hole>& hole_listeners,
                                   IEscapeBufSceneFactory* scene)
    : scene_(scene),
      ice_(map_data, hole_listeners),
      man_bomb_(map_data, hole_listeners, scene),
      buf_impls_{{{MapBufType::Ice, &ice_}, {MapBufType::ManBomb, &man_bomb_}}} {}

void EscapeBufManager::Release() {
  for (const auto& [type, impl] : buf_impls_) {
    impl->Release();
  }
  // Cleared last, since the behaviours hold raw pointers to these buffs until their own Release
  // has run.
  bufs_.clear();
}

void EscapeBufManager::Load(const EscapeMapEditorData& editor_buf_data) {
  LoadBufComponents(MapBufEditorDataParser::Parse(editor_buf_data));
}

void EscapeBufManager::LoadBufComponents(EscapeBufData buf_data) {
  for (auto& [id, buf] : buf_data.BufDict) {
    IEscapeBufManagerImpl* impl = ImplOf(buf->GetBufType());
    if (impl == nullptr) {
      Log::Warning("buff ", id, ": no behaviour for kind ", MapBufTypeName(buf->GetBufType()));
      continue;
    }
    std::shared_ptr<IEscapeMapBufMono> view = scene_ != nullptr ? scene_->CreateTileBuf(*buf) : nullptr;
    if (view) {
      view->OnCreate(*buf);
      view->OnLayout();
    }
    // buf is copied here because bufs_ takes it next. If InitMapBuf throws, this buff is not
    // stored, while those loaded before it stay online.
    impl->InitMapBuf(buf, std::move(view));
    bufs_.push_back(std::move(buf));
  }
}

void EscapeBufManager::EnterGame() {
  for (const auto& [type, impl] : buf_impls_) {
    impl->EnterGame();
  }
}

void EscapeBufManager::TryPerformRainbowHole(int action_id, int content_id, const MapBufsByType& bufs) {
  for (const MapBufsByType::Entry& entry : bufs.Entries) {
    if (IEscapeBufManagerImpl* impl = ImplOf(entry.Type)) {
      impl->PerformEffectByRainbowHole(action_id, content_id, entry.Bufs);
    }
  }
}

MapBufsByType EscapeBufManager::TryGetBufOnCoords(const std::vector<TileCoord>& rs) const {
  MapBufsByType result;
  for (const auto& [type, impl] : buf_impls_) {
    MapBufsByType::Entry entry{type, {}};
    for (const TileCoord& coord : rs) {
      EscapeScoredBufData* buf = impl->TryGetOnlineBufOnCoord(coord);
      // A buff covering several of the tiles is listed once. Without this check an ice lying on
      // two tiles of rs would be cut twice by one Rainbow.
      if (buf != nullptr && std::find(entry.Bufs.begin(), entry.Bufs.end(), buf) == entry.Bufs.end()) {
        entry.Bufs.push_back(buf);
      }
    }
    if (!entry.Bufs.empty()) {
      result.Entries.push_back(std::move(entry));
    }
  }
  return result;
}

IEscapeBufManagerImpl* EscapeBufManager::ImplOf(MapBufType type) const {
  for (const auto& [kind, impl] : buf_impls_) {
    if (kind == type) {
      return impl;
    }
  }
  return nullptr;
}

}  // namespace escape
