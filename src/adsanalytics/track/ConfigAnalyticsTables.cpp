/*
 * Turns the configuration tables into plain vectors for the analytics. Two tables are passed on
 * whole, the keyed revenue table loses its ids, and the two event-code tables are reduced to their
 * EventName column. Nothing is filtered or sorted, so duplicate names pass through and an empty
 * table gives an empty vector.
 */
#include "adsanalytics/track/ConfigAnalyticsTables.h"

#include "framework/ConfigManager.h"

namespace escape {

std::vector<CfgLogAdRevenue> ConfigAnalyticsTables::AdRevenueRows() const {
  return ConfigManager::CfgLogAdRevenue();
}

std::vector<FireBaseAdUpAdRevenue> ConfigAnalyticsTables::FirebaseRevenueRows() const {
  std::vector<FireBaseAdUpAdRevenue> rows;
  for (const auto& [id, row] : ConfigManager::FireBaseAdUpAdRevenue()) {
    rows.push_back(row);
  }
  return rows;
}

std::vector<CfgLogCountTriggerPoint> ConfigAnalyticsTables::CountTriggerRows() const {
  return ConfigManager::CfgLogCountTriggerPoint();
}

std::vector<std::string> ConfigAnalyticsTables::FacebookEventNames() const {
  std::vector<std::string> names;
  for (const auto& [id, row] : ConfigManager::EventCodesFacebook()) {
    names.push_back(row.EventName);
  }
  return names;
}

std::vector<std::string> ConfigAnalyticsTables::FirebaseLevelPoints() const {
  std::vector<std::string> names;
  for (const EventCodesFirebase& row : ConfigManager::EventCodesFirebase()) {
    names.push_back(row.EventName);
  }
  return names;
}

}  // namespace escape
