#include "puzzle/services/EscapeStationCollectMapContentService.h"

namespace escape {

EscapeStationCollectMapContentService::SingleManCollectInfo
EscapeStationCollectMapContentService::QuerySeatsCollectInfo(int, int, int man_id) const {
  const IEscapeTileContentData* content = Parent().Data().MapData().FindContent(man_id);
  int color = 0;
  if (content == nullptr || !content->IsCollectableToStation(color)) {
    return SingleManCollectInfo::Fail(man_id);
  }
  int sub_station_index = -1;
  int seat_index = -1;
  if (!Parent().Data().StationData().TryGetFirstCollectInValidIndex(color, sub_station_index, seat_index)) {
    return SingleManCollectInfo::Fail(man_id);
  }
  return {man_id, sub_station_index, seat_index};
}

}  // namespace escape
