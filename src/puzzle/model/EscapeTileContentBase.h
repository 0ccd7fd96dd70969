/*
 * Implements the whole content interface with defaults, so a derived kind overrides just the
 * answers and events that matter to it. The id and kind are fixed at construction, while the
 * covers arrive later through SetCovers, which derived Init methods call. The collect events do
 * nothing here, so a kind without collect states can receive them without effect.
 */
#pragma once

#include "puzzle/model/IEscapeTileContentData.h"

namespace escape {

// The common part of every content: id, kind, covers, and the negative answers of contents that are no men.
class EscapeTileContentBase : public IEscapeTileContentData {
 public:
  int GetContentId() const override { return id_; }
  MapElementType GetContentType() const override { return type_; }
  const std::vector<TileCoord>& Covers() const override { return covers_; }
  // Until covers are set this gives a default TileCoord, because front() on an empty vector is
  // undefined.
  TileCoord Cover() const override { return covers_.empty() ? TileCoord() : covers_.front(); }
  bool IsAttachedToMap() const override { return true; }
  bool IsCollectableOnMap(int, bool) const override { return false; }
  bool IsCollectableToGoal(int& goal_color) const override;
  void SetOnMapCollectStart(int, int) override {}
  void SetOnMapCollectEnd(int, int) override {}
  bool IsCollectableToStation(int& station_color) const override;
  void SetOnStationCollectStart(int, int) override {}
  void SetOnStationCollectEnd(int, int) override {}
  void SetOnGoalCollectFromMapStart(int, int) override {}
  void SetOnGoalCollectFromMapEnd(int, int) override {}
  void SetCollectFromStationToGoalStart(int, int, int) override {}
  void SetCollectFromStationToGoalEnd(int, int, int) override {}
  void SetCollectFailStart(int) override {}
  void SetCollectFailEnd(int) override {}

 protected:
  EscapeTileContentBase(int id, MapElementType type) : id_(id), type_(type) {}
  void SetCovers(std::vector<TileCoord> covers) { covers_ = std::move(covers); }

 private:
  int id_;
  MapElementType type_;
  std::vector<TileCoord> covers_;
};

}  // namespace escape
