/*
 * Converts floats, pass-type map keys and the battle pass object between their values in memory
 * and JSON. The pass object is driven by one table of members, each row pairing a stored name with
 * a function for either direction. Writing walks the whole table, reading looks each row's name up
 * in the JSON, and setting a single member searches the table for its name. A member without a row
 * is therefore neither stored, read nor settable by name.
 */
#include "playerdata/DBJson.h"

#include <array>
#include <functional>

namespace escape {

// Widening 0.1f straight to double would store 0.10000000149011612. Printing the float first gives
// "0.1", and parsing that text as a double gives the value that JSON prints as 0.1.
DBJsonValue DBJson<float>::To(float value) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  double shortest = 0.0;
  std::from_chars(text.data(), written.ptr, shortest);
  return shortest;
}

std::string DBJsonKey<BattlePassType>::To(BattlePassType key) {
  if (key == BattlePassType::Home) {
    return "Home";
  }
  return std::to_string(static_cast<int>(key));
}

std::optional<BattlePassType> DBJsonKey<BattlePassType>::From(std::string_view text) {
  if (text == "Home") {
    return BattlePassType::Home;
  }
  return std::nullopt;
}

namespace {

// One member of the stored pass object: its name and how it moves between the object and JSON.
struct BattlePassMember {
  std::string_view name;
  std::function<DBJsonValue(const BattlePassData&)> to;
  std::function<bool(const DBJsonValue&, BattlePassData&)> from;
};

template <typename T>
BattlePassMember Member(std::string_view name, T BattlePassData::*member) {
  return {name, [member](const BattlePassData& data) { return DBJson<T>::To(data.*member); },
          [member](const DBJsonValue& json, BattlePassData& data) {
            return DBJson<T>::From(json, data.*member);
          }};
}

// Separate from Member because the address of an inherited member has type T ActivityData::*, from
// which a BattlePassData parameter cannot deduce T.
template <typename T>
BattlePassMember BaseMember(std::string_view name, T ActivityData::*member) {
  return {name, [member](const BattlePassData& data) { return DBJson<T>::To(data.*member); },
          [member](const DBJsonValue& json, BattlePassData& data) {
            return DBJson<T>::From(json, data.*member);
          }};
}

// Built on the first call and shared afterwards. The names are the stored keys, so renaming one
// makes existing data under the old name be ignored and the member fall back to its default. The
// row order is also the key order of the JSON, since DBJsonValue keeps insertion order.
const std::vector<BattlePassMember>& BattlePassMembers() {
  static const std::vector<BattlePassMember> members = {
      BaseMember("Issues", &ActivityData::Issues),
      BaseMember("StartTime", &ActivityData::StartTime),
      BaseMember("EndTime", &ActivityData::EndTime),
      BaseMember("CoolingDuration", &ActivityData::CoolingDuration),
      BaseMember("CoolingEndTime", &ActivityData::CoolingEndTime),
      BaseMember("CurrentDayOfYear", &ActivityData::CurrentDayOfYear),
      BaseMember("State", &ActivityData::State),
      BaseMember("IsLastActivated", &ActivityData::IsLastActivated),
      Member("Level", &BattlePassData::Level),
      Member("Score", &BattlePassData::Score),
      Member("BeforeLevelInPanel", &BattlePassData::BeforeLevelInPanel),
      Member("BeforeScoreInPanel", &BattlePassData::BeforeScoreInPanel),
      Member("ScoreAnimInPanel", &BattlePassData::ScoreAnimInPanel),
      Member("BeforeLevelInHome", &BattlePassData::BeforeLevelInHome),
      Member("BeforeScoreInHome", &BattlePassData::BeforeScoreInHome),
      Member("ScoreAnimInHome", &BattlePassData::ScoreAnimInHome),
      Member("IsBought", &BattlePassData::IsBought),
      Member("IsGotLastReward", &BattlePassData::IsGotLastReward),
      Member("IsGuided", &BattlePassData::IsGuided),
      Member("IsPreviewPop", &BattlePassData::IsPreviewPop),
      Member("IsEndPop", &BattlePassData::IsEndPop),
      Member("IssueIndex", &BattlePassData::IssueIndex),
      Member("DayPopCount", &BattlePassData::DayPopCount),
      Member("DayPopTimestamp", &BattlePassData::DayPopTimestamp),
      Member("FreeGotRewards", &BattlePassData::FreeGotRewards),
      Member("PaidGotRewards", &BattlePassData::PaidGotRewards),
  };
  return members;
}

}  // namespace

DBJsonValue DBJson<BattlePassData>::To(const BattlePassData& data) {
  DBJsonValue json = DBJsonValue::object();
  for (const BattlePassMember& member : BattlePassMembers()) {
    json[std::string(member.name)] = member.to(data);
  }
  return json;
}

// Names must match exactly, case included. Unlike From, a null is not skipped but handed to the
// member's own conversion.
bool DBJsonMembers<BattlePassData>::Set(BattlePassData& data, std::string_view name,
                                        const DBJsonValue& value) {
  for (const BattlePassMember& member : BattlePassMembers()) {
    if (member.name == name) {
      return member.from(value, data);
    }
  }
  return false;
}

bool DBJson<BattlePassData>::From(const DBJsonValue& json, BattlePassData& data) {
  if (!json.is_object()) {
    return false;
  }
  // Reading into a fresh object leaves data untouched if a later member fails. It also means that
  // absent or null members take the type's defaults, not what data held: {"Level":3} resets Score
  // to its default.
  BattlePassData read;
  for (const BattlePassMember& member : BattlePassMembers()) {
    const auto found = json.find(member.name);
    if (found != json.end() && !found->is_null() && !member.from(*found, read)) {
      return false;
    }
  }
  data = std::move(read);
  return true;
}

}  // namespace escape
