/*
 * Fills groups of static constants from a JSON object, driven by a list of ConstField entries that
 * pair a member name with a typed pointer. Read visits each pointer, and its type selects the
 * ConfigValue conversion. A constant that is absent or does not convert keeps its present value,
 * which may come from an earlier Read; Reset is what returns the group to zero and empty values.
 */
#include "framework/ConstGroupReader.h"

#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "framework/ConfigValue.h"
#include "platform/core/Log.h"

namespace escape {
namespace {

// Int and float constants take the looser conversions, so "12" or true fits an int. Bool stays
// strict and refuses 1, "true" and null.
template <typename Field>
std::optional<Field> Convert(const ConfigValue::Json& value) {
  if constexpr (std::is_same_v<Field, int>) {
    return ConfigValue::ToConvertedInt(value);
  } else if constexpr (std::is_same_v<Field, float>) {
    return ConfigValue::ToConvertedFloat(value);
  } else if constexpr (std::is_same_v<Field, bool>) {
    return ConfigValue::ToBool(value);
  } else if constexpr (std::is_same_v<Field, std::string>) {
    return ConfigValue::ToText(value);
  } else if constexpr (std::is_same_v<Field, std::vector<int>>) {
    return ConfigValue::ToIntList(value);
  } else if constexpr (std::is_same_v<Field, std::vector<float>>) {
    return ConfigValue::ToFloatList(value);
  } else if constexpr (std::is_same_v<Field, OrderedIntMap<int>>) {
    return ConfigValue::ToIntMap(value);
  } else {
    // Breaks the build when ConstField::Target gains a type that has no branch here.
    static_assert(std::is_same_v<Field, OrderedIntMap<std::string>>);
    return ConfigValue::ToTextMap(value);
  }
}

}  // namespace

void ConstGroupReader::Read(const nlohmann::ordered_json& document, std::string_view file,
                            std::span<const ConstField> fields) {
  if (!document.is_object()) {
    platform::Log::Error("config file ", file, ": expected an object of constants, found ",
                         document.type_name(), "; values kept");
    return;
  }
  for (const ConstField& field : fields) {
    // Members of the file that no field names are ignored without a log line.
    const auto member = document.find(field.name);
    if (member == document.end()) {
      continue;
    }
    std::visit(
        [&](auto* target) {
          using Field = std::remove_pointer_t<decltype(target)>;
          auto value = Convert<Field>(*member);
          if (!value) {
            platform::Log::Error("config file ", file, " constant ", field.name, ": cannot take ",
                                 member->type_name(), " ", member->dump(), "; value kept");
            // Leaves only the lambda, so the loop goes on with the next field.
            return;
          }
          *target = std::move(*value);
        },
        field.target);
  }
}

// Value-initializes each target: numbers become 0, bools false, texts and containers empty.
// Initial values given where the statics are defined are not restored.
void ConstGroupReader::Reset(std::span<const ConstField> fields) {
  for (const ConstField& field : fields) {
    std::visit([](auto* target) { *target = {}; }, field.target);
  }
}

}  // namespace escape
