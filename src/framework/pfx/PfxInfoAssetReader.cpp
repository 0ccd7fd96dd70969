/*
 * Turns the JSON of an effect setting into a PfxInfoAsset through tables that map field names to
 * small reader functions. ReadFields walks the keys of a JSON object, looks each one up and lets
 * the reader found there write into the record; Nested makes a reader that runs ReadFields again
 * on a sub-record. Readers report failure by returning false and leave the member as it was, so
 * the defaults of the structs show through. Problems are logged and reading goes on with the next
 * key.
 */
#include "framework/pfx/PfxInfoAssetReader.h"

#include "platform/core/Log.h"
#include "platform/template/FieldValue.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace escape {
namespace {

using Json = nlohmann::ordered_json;

// The match is exact, so "linear" does not find "Linear". A value that is not a string gives
// nothing, as an unlisted name does.
template <typename Enum, std::size_t N>
std::optional<Enum> ByName(const std::array<std::pair<std::string_view, Enum>, N>& names, const Json& json) {
  if (json.is_string()) {
    for (const auto& [name, value] : names) {
      if (json.get<std::string>() == name) {
        return value;
      }
    }
  }
  return std::nullopt;
}

std::optional<platform::EaseType> ReadEase(const Json& json) {
  using platform::EaseType;
  static constexpr std::array<std::pair<std::string_view, EaseType>, 13> kNames{{
      {"Linear", EaseType::Linear},
      {"InSine", EaseType::InSine},
      {"OutSine", EaseType::OutSine},
      {"InOutSine", EaseType::InOutSine},
      {"InQuad", EaseType::InQuad},
      {"OutQuad", EaseType::OutQuad},
      {"InOutQuad", EaseType::InOutQuad},
      {"InCubic", EaseType::InCubic},
      {"OutCubic", EaseType::OutCubic},
      {"InOutCubic", EaseType::InOutCubic},
      {"InBack", EaseType::InBack},
      {"OutBack", EaseType::OutBack},
      {"InOutBack", EaseType::InOutBack},
  }};
  return ByName(kNames, json);
}

// One bad key rejects the whole curve, so a half-read curve never reaches a record. An empty list
// is accepted and gives a curve without keys, which is not the same as no curve.
std::optional<platform::AnimationCurve> ReadCurve(const Json& json) {
  if (!json.is_array()) {
    return std::nullopt;
  }
  std::vector<platform::Keyframe> keys;
  for (const Json& key : json) {
    const auto numbers = platform::FieldValue::Read<std::vector<double>>(key);
    // The four numbers go to the Keyframe in list order; [0, 1, 0] has three and makes the whole
    // curve unreadable.
    if (!numbers || numbers->size() != 4) {
      return std::nullopt;
    }
    keys.push_back({static_cast<float>((*numbers)[0]), static_cast<float>((*numbers)[1]),
                    static_cast<float>((*numbers)[2]), static_cast<float>((*numbers)[3])});
  }
  return platform::AnimationCurve(std::move(keys));
}

// Field name -> reader that returns false when the value cannot be read.
template <typename Record>
using Fields = std::map<std::string, std::function<bool(Record&, const Json&)>, std::less<>>;

// Makes a reader for a member whose type FieldValue can read directly. The member is written on
// success alone, which keeps its default after a failure.
template <typename Record, typename V>
std::function<bool(Record&, const Json&)> Value(V Record::*member) {
  return [member](Record& record, const Json& json) {
    const std::optional<V> value = platform::FieldValue::Read<V>(json);
    if (value) {
      record.*member = *value;
    }
    return value.has_value();
  };
}

template <typename Record>
std::function<bool(Record&, const Json&)> EaseField(platform::EaseType Record::*member) {
  return [member](Record& record, const Json& json) {
    const auto ease = ReadEase(json);
    if (ease) {
      record.*member = *ease;
    }
    return ease.has_value();
  };
}

template <typename Record>
std::function<bool(Record&, const Json&)> CurveField(
    std::optional<platform::AnimationCurve> Record::*member) {
  return [member](Record& record, const Json& json) {
    auto curve = ReadCurve(json);
    if (curve) {
      record.*member = std::move(curve);
    }
    // Moving from an optional leaves it engaged, so has_value() still tells here whether the curve
    // was read.
    return curve.has_value();
  };
}

// Goes by the keys present in the JSON, so a field left out is not reported. The prefix is for the
// log: with "Move." a bad EaseX is reported as "Move.EaseX".
template <typename Record>
void ReadFields(const Fields<Record>& fields, Record& record, const Json& json, std::string_view path,
                const std::string& prefix) {
  if (!json.is_object()) {
    platform::Log::Warning("effect setting ", path, ": ", prefix.empty() ? "the asset" : prefix,
                           " is not an object");
    return;
  }
  for (const auto& [key, value] : json.items()) {
    const auto field = fields.find(key);
    if (field == fields.end()) {
      // An unknown or unreadable field costs that field alone; the loop carries on with the rest.
      platform::Log::Warning("effect setting ", path, ": unknown field ", prefix, key);
    } else if (!field->second(record, value)) {
      platform::Log::Warning("effect setting ", path, ": cannot read ", prefix, key, " ", value.dump());
    }
  }
}

// The table is captured by reference and the path as a view, so both must outlive the returned
// function. Pass a static table, not a temporary one.
template <typename Record, typename Desc>
std::function<bool(Record&, const Json&)> Nested(Desc Record::*member, const Fields<Desc>& fields,
                                                 std::string_view path, std::string name) {
  return [member, &fields, path, name](Record& record, const Json& json) {
    ReadFields(fields, record.*member, json, path, name + ".");
    // ReadFields has already logged what went wrong inside, so true keeps the caller from logging
    // the whole sub-record again.
    return true;
  };
}

}  // namespace

PfxInfoAsset PfxInfoAssetReader::Read(const Json& json, std::string_view path) {
  // The sub-record tables hold nothing that belongs to one call, so they are built once and
  // shared; being static also keeps the references taken by Nested valid.
  static const Fields<MoveDesc> kMove{
      {"IsEnable", Value(&MoveDesc::IsEnable)},   {"EaseX", EaseField(&MoveDesc::EaseX)},
      {"EaseY", EaseField(&MoveDesc::EaseY)},     {"EaseZ", EaseField(&MoveDesc::EaseZ)},
      {"CurveX", CurveField(&MoveDesc::CurveX)},  {"CurveY", CurveField(&MoveDesc::CurveY)},
      {"CurveZ", CurveField(&MoveDesc::CurveZ)},  {"Distance", Value(&MoveDesc::Distance)},
      {"Threshold", Value(&MoveDesc::Threshold)},
  };
  static const Fields<ScaleDesc> kScale{
      {"IsEnable", Value(&ScaleDesc::IsEnable)},
      {"From", Value(&ScaleDesc::From)},
      {"To", Value(&ScaleDesc::To)},
      {"EaseX", EaseField(&ScaleDesc::EaseX)},
      {"EaseY", EaseField(&ScaleDesc::EaseY)},
      {"EaseZ", EaseField(&ScaleDesc::EaseZ)},
      {"CurveX", CurveField(&ScaleDesc::CurveX)},
      {"CurveY", CurveField(&ScaleDesc::CurveY)},
      {"CurveZ", CurveField(&ScaleDesc::CurveZ)},
  };
  static const Fields<RotateDesc> kRotate{
      {"IsEnable", Value(&RotateDesc::IsEnable)},
      {"From", Value(&RotateDesc::From)},
      {"To", Value(&RotateDesc::To)},
      {"EaseZ", EaseField(&RotateDesc::EaseZ)},
      {"CurveZ", CurveField(&RotateDesc::CurveZ)},
  };
  static const Fields<FadeDesc> kFade{
      {"IsEnable", Value(&FadeDesc::IsEnable)},
      {"From", Value(&FadeDesc::From)},
      {"To", Value(&FadeDesc::To)},
      {"Ease", EaseField(&FadeDesc::Ease)},
      {"Curve", CurveField(&FadeDesc::Curve)},
  };
  // Not static, unlike the tables above: the Nested entries hold this call's path, which a table
  // kept for later calls would go on using after it is gone.
  Fields<PfxInfoAsset> fields{
      {"SoringOrder", Value(&PfxInfoAsset::SoringOrder)},
      {"DelayTime", Value(&PfxInfoAsset::DelayTime)},
      {"StayTime", Value(&PfxInfoAsset::StayTime)},
      {"Duration", Value(&PfxInfoAsset::Duration)},
      {"DelayDestroy", Value(&PfxInfoAsset::DelayDestroy)},
      {"IsLoop", Value(&PfxInfoAsset::IsLoop)},
      {"Motion",
       [](PfxInfoAsset& asset, const Json& value) {
         static constexpr std::array<std::pair<std::string_view, PfxMotion>, 3> kNames{
             {{"None", PfxMotion::None}, {"Time", PfxMotion::Time}, {"Speed", PfxMotion::Speed}}};
         const auto motion = ByName(kNames, value);
         // An unknown name leaves the value already in the asset, while the false returned below
         // gets it logged.
         asset.Motion = motion.value_or(asset.Motion);
         return motion.has_value();
       }},
      {"LoopType",
       [](PfxInfoAsset& asset, const Json& value) {
         static constexpr std::array<std::pair<std::string_view, platform::LoopType>, 3> kNames{
             {{"Restart", platform::LoopType::Restart},
              {"Yoyo", platform::LoopType::Yoyo},
              {"Incremental", platform::LoopType::Incremental}}};
         const auto loop = ByName(kNames, value);
         asset.LoopType = loop.value_or(asset.LoopType);
         return loop.has_value();
       }},
      {"Move", Nested(&PfxInfoAsset::Move, kMove, path, "Move")},
      {"Scale", Nested(&PfxInfoAsset::Scale, kScale, path, "Scale")},
      {"Rotate", Nested(&PfxInfoAsset::Rotate, kRotate, path, "Rotate")},
      {"Fade", Nested(&PfxInfoAsset::Fade, kFade, path, "Fade")},
  };
  PfxInfoAsset asset;
  ReadFields(fields, asset, json, path, "");
  return asset;
}

}  // namespace escape
