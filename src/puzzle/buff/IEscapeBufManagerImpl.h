#pragma once

#include <memory>
#include <vector>

#include "puzzle/buff/EscapeScoredBufData.h"
#include "puzzle/seam/IEscapeMapBufMono.h"

namespace escape {

// The behaviour of one buff kind.
class IEscapeBufManagerImpl {
 public:
  virtual ~IEscapeBufManagerImpl() = default;
  // Stops listening and forgets every buff; repeatable.
  virtual void Release() = 0;
  // Takes a buff of this kind online with its view (the view may be null). A tile already under a buff of
  // this kind throws and nothing is added.
  virtual void InitMapBuf(std::shared_ptr<EscapeScoredBufData> buf_data,
                          std::shared_ptr<IEscapeMapBufMono> buf_mono) = 0;
  virtual void EnterGame() = 0;
  // The online buff of this kind lying on coord, or null.
  virtual EscapeScoredBufData* TryGetOnlineBufOnCoord(const TileCoord& coord) const = 0;
  virtual void PerformEffectByRainbowHole(int action_id, int hole_id,
                                          const std::vector<EscapeScoredBufData*>& bufs) = 0;
};

}  // namespace escape
