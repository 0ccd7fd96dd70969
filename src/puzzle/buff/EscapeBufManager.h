#pragma once

#include <array>
#include <memory>
#include <utility>

#include "puzzle/buff/EscapeBufData.h"
#include "puzzle/buff/IceBufManager.h"
#include "puzzle/buff/ManBombBufManager.h"
#include "puzzle/buff/MapBufsByType.h"
#include "puzzle/document/EscapeMapEditorData.h"

namespace escape {

// The buffs of the level being played: one behaviour per kind (Ice, then ManBomb; every walk over the kinds
// keeps this order), their views, and the calls the rules make on them.
class EscapeBufManager {
 public:
  // The level's manager, or null.
  static EscapeBufManager* Instance();
  // Makes the level's manager, replacing any earlier one. Its behaviours join hole_listeners at once, so they
  // hear each hole notification before listeners registered later. map and hole_listeners must outlive it;
  // scene may be null (no views).
  static EscapeBufManager& Create(EscapeMapData& map_data,
                                  RemoveOnCopyList<EscapeDataListener_Hole>& hole_listeners,
                                  IEscapeBufSceneFactory* scene);
  // Releases and forgets the level's manager; nothing when there is none.
  static void Destroy();

  EscapeBufManager(const EscapeBufManager&) = delete;
  EscapeBufManager& operator=(const EscapeBufManager&) = delete;

  // Parses the map record's buffs and loads them.
  void Load(const EscapeMapEditorData& editor_buf_data);
  // For each buff in order: its view, then its behaviour takes it online.
  void LoadBufComponents(EscapeBufData buf_data);
  // Called once the rule services are ready: the ice locks its men.
  void EnterGame();
  void TryPerformRainbowHole(int action_id, int content_id, const MapBufsByType& bufs);
  // The online buffs covering any of rs, by kind.
  MapBufsByType TryGetBufOnCoords(const std::vector<TileCoord>& rs) const;

  ManBombBufManager& ManBomb() { return man_bomb_; }

 private:
  EscapeBufManager(EscapeMapData& map_data, RemoveOnCopyList<EscapeDataListener_Hole>& hole_listeners,
                   IEscapeBufSceneFactory* scene);
  void Release();
  IEscapeBufManagerImpl* ImplOf(MapBufType type) const;

  IEscapeBufSceneFactory* scene_;
  IceBufManager ice_;
  ManBombBufManager man_bomb_;
  const std::array<std::pair<MapBufType, IEscapeBufManagerImpl*>, 2> buf_impls_;
  // Every buff of the level, online or not; the behaviours and the rules point into it.
  std::vector<std::shared_ptr<EscapeScoredBufData>> bufs_;
};

}  // namespace escape
