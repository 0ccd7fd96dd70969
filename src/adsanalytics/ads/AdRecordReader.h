#pragma once

#include <optional>
#include <string>

#include "adsanalytics/AdsAnalyticsTypes.h"

namespace escape {

// Reads the ad service's records from their JSON texts (outside input): nothing, logged with `where`, when
// the text is not such a record. Missing or mistyped members keep their placeholder values.
class AdRecordReader {
 public:
  static std::optional<ImpressionData> ReadImpressionData(const std::string& text, const char* where);
  static std::optional<AdsLoadFailInfo> ReadAdsLoadFailInfo(const std::string& text, const char* where);
};

}  // namespace escape
