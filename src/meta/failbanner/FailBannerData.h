#pragma once

#include <memory>

namespace escape {

class StoreData;

enum class FailBannerType { Revive = 1, Pass = 4 };

// One banner of the fail screen's offer carousel: its kind and its offer's store entry (none when the
// catalogue lacks it). The entry's field keeps its given name, hence the qualified type.
struct FailBannerData {
  FailBannerType BannerType = FailBannerType::Revive;
  std::shared_ptr<const escape::StoreData> StoreData;
};

}  // namespace escape
