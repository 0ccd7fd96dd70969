#pragma once

#include <string>
#include <vector>

#include "playerdata/UserLabelManager.h"

namespace escape {

// The sixteen label getters in their order, the attribution values kept in the preference store, and the
// fetch that stores the labels in the label manager. Getters that read player records give none (logged)
// while the records are not created.
class UserLabelGetters {
 public:
  static const std::vector<UserLabelGetter>& Getters();
  // Fetches every label into the manager, then logs the status.
  static void Fetch();
  // Logs the labels and the matched rule (refreshing it first).
  static void DebugUserLabelStatus();
  // Fetch and RefreshMatchedRule.
  static void RefreshUserLabels();

  // "UserGroup.Campaign": the first campaign that is not blank is kept.
  static std::string Campaign();
  static void SetCampaign(const std::string& campaign);
  // "UserGroup.Percentage": "Per-5" ... "Per-100", drawn once per installation.
  static std::string Percentage();
  // "UserGroup.Organic", stored as 1 or 0.
  static bool Organic();
  static void SetOrganic(bool organic);
  // "UserGroup.MediaSource".
  static std::string MediaSource();
  static void SetMediaSource(const std::string& media_source);

  static UserLabelValue GetRegionLabel();
  static UserLabelValue GetPurchasePointsLabel();
  static UserLabelValue GetTotalPurchasePointsLabel();
  static UserLabelValue GetPaidLabel();
  static UserLabelValue GetNoPaidLabel();
  static UserLabelValue GetCostLevelLabel();
  static UserLabelValue GetReviveTimeLabel();
  static UserLabelValue GetCostTimeLabel();
  static UserLabelValue GetPassLevelLabel();
  static UserLabelValue GetPlatformLabel();
  static UserLabelValue GetAdFreeLabel();
  static UserLabelValue GetCampaignLabel();
  static UserLabelValue GetPercentageLabel();
  static UserLabelValue GetOrganicLabel();
  static UserLabelValue GetMediaSourceLabel();
  static UserLabelValue GetGMModelPass();
};

}  // namespace escape
