/*
 * Turns the JSON texts of the ad service into typed records. Both readers first pass the text
 * through ObjectOf, which settles whether there is a record at all, and then copy the members one
 * by one over a record already filled with its defaults.
 */
#include "adsanalytics/ads/AdRecordReader.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace escape {
namespace {

// The false argument turns parse exceptions off: broken text yields a discarded value, which is no
// object, so it ends in the same log and empty result as a valid array or number.
std::optional<nlohmann::json> ObjectOf(const std::string& text, const char* where) {
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_object()) {
    platform::Log::Error(where, ": not an ad record");
    return std::nullopt;
  }
  return parsed;
}

void ReadText(const nlohmann::json& object, const char* key, std::string& into) {
  const auto found = object.find(key);
  if (found != object.end() && found->is_string()) {
    into = found->get<std::string>();
  }
}

}  // namespace

std::optional<ImpressionData> AdRecordReader::ReadImpressionData(const std::string& text, const char* where) {
  const std::optional<nlohmann::json> object = ObjectOf(text, where);
  if (!object) {
    return std::nullopt;
  }
  ImpressionData record = ImpressionData::CreateDefault();
  // AdsType has no placeholder text and stays unset when missing, so ReadText, which fills a plain
  // string, does not fit it.
  if (const auto type = object->find("AdsType"); type != object->end() && type->is_string()) {
    record.AdsType = type->get<std::string>();
  }
  ReadText(*object, "Mediation", record.Mediation);
  ReadText(*object, "AdUnitID", record.AdUnitID);
  ReadText(*object, "Placement", record.Placement);
  ReadText(*object, "max_ad_unit_test", record.max_ad_unit_test);
  ReadText(*object, "Precision", record.Precision);
  ReadText(*object, "CurrencyCode", record.CurrencyCode);
  ReadText(*object, "AdCreativeId", record.AdCreativeId);
  // Integers and fractions both count as numbers; a quoted "0.02" does not and leaves Value at 0.
  if (const auto value = object->find("Value"); value != object->end() && value->is_number()) {
    record.Value = value->get<float>();
  }
  return record;
}

std::optional<AdsLoadFailInfo> AdRecordReader::ReadAdsLoadFailInfo(const std::string& text,
                                                                   const char* where) {
  const std::optional<nlohmann::json> object = ObjectOf(text, where);
  if (!object) {
    return std::nullopt;
  }
  // An empty object {} still gives a record, with all its texts empty.
  AdsLoadFailInfo failure;
  ReadText(*object, "message", failure.message);
  ReadText(*object, "adUnitIdentifier", failure.adUnitIdentifier);
  ReadText(*object, "max_ad_unit_test", failure.max_ad_unit_test);
  return failure;
}

}  // namespace escape
