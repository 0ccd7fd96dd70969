#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "puzzle/buff/IEscapeBufManagerImpl.h"
#include "puzzle/model/EscapeDataListener_Hole.h"
#include "puzzle/model/EscapeMapData.h"
#include "puzzle/model/PuzzleError.h"
#include "puzzle/model/RemoveOnCopyList.h"

namespace escape {

// What both buff behaviours share: listening to hole notifications from construction to Release, and the
// table of online buffs (load order) with the tile each covers. Hole notifications a kind does not use do
// nothing. The map and the listener list must outlive the behaviour.
template <typename BufT>
class EscapeBufManagerImplBase : public IEscapeBufManagerImpl, public EscapeDataListener_Hole {
 public:
  EscapeBufManagerImplBase(const EscapeBufManagerImplBase&) = delete;
  EscapeBufManagerImplBase& operator=(const EscapeBufManagerImplBase&) = delete;

  void Release() override {
    if (registered_) {
      hole_listeners_.Remove(this);
      registered_ = false;
    }
    online_bufs_.clear();
    coord_buf_dict_.clear();
  }

  void InitMapBuf(std::shared_ptr<EscapeScoredBufData> buf_data,
                  std::shared_ptr<IEscapeMapBufMono> buf_mono) override {
    auto buf = std::dynamic_pointer_cast<BufT>(buf_data);
    if (!buf) {
      throw PuzzleError("buff " + std::to_string(buf_data->GetBufId()) + " is of another kind");
    }
    for (const TileCoord& cover : buf->Covers()) {
      if (coord_buf_dict_.contains(cover)) {
        throw PuzzleError("buff " + std::to_string(buf->GetBufId()) + ": tile " + cover.ToString() +
                          " already under a buff of its kind");
      }
    }
    for (const TileCoord& cover : buf->Covers()) {
      coord_buf_dict_.emplace(cover, buf.get());
    }
    online_bufs_.push_back({std::move(buf), std::move(buf_mono)});
  }

  EscapeScoredBufData* TryGetOnlineBufOnCoord(const TileCoord& coord) const override {
    const auto found = coord_buf_dict_.find(coord);
    return found == coord_buf_dict_.end() ? nullptr : found->second;
  }

 protected:
  struct OnlineBuf {
    std::shared_ptr<BufT> Buf;
    std::shared_ptr<IEscapeMapBufMono> View;
  };

  EscapeBufManagerImplBase(EscapeMapData& map_data, RemoveOnCopyList<EscapeDataListener_Hole>& hole_listeners)
      : map_data_(map_data), hole_listeners_(hole_listeners) {
    hole_listeners_.Add(this);
  }
  ~EscapeBufManagerImplBase() override {
    if (registered_) {
      hole_listeners_.Remove(this);
    }
  }

  EscapeMapData& Map() const { return map_data_; }
  const std::vector<OnlineBuf>& OnlineBufs() const { return online_bufs_; }

  // The online entry of buf, or null once it went offline.
  const OnlineBuf* FindOnline(const EscapeScoredBufData* buf) const {
    const auto found = std::find_if(online_bufs_.begin(), online_bufs_.end(),
                                    [buf](const OnlineBuf& entry) { return entry.Buf.get() == buf; });
    return found == online_bufs_.end() ? nullptr : &*found;
  }

  // Takes buf offline (table and tiles) and hands back its entry.
  OnlineBuf TakeOffline(const EscapeScoredBufData* buf) {
    const auto found = std::find_if(online_bufs_.begin(), online_bufs_.end(),
                                    [buf](const OnlineBuf& entry) { return entry.Buf.get() == buf; });
    if (found == online_bufs_.end()) {
      return {};
    }
    OnlineBuf entry = std::move(*found);
    online_bufs_.erase(found);
    for (const TileCoord& cover : entry.Buf->Covers()) {
      coord_buf_dict_.erase(cover);
    }
    return entry;
  }

 private:
  EscapeMapData& map_data_;
  RemoveOnCopyList<EscapeDataListener_Hole>& hole_listeners_;
  bool registered_ = true;
  std::vector<OnlineBuf> online_bufs_;
  std::unordered_map<TileCoord, BufT*> coord_buf_dict_;
};

}  // namespace escape
