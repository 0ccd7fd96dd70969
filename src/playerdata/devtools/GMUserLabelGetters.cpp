/*
 * Keeps developer overrides of user labels in the preference store, limited to the keys of the
 * label getters. A map from key to type name is built once and serves as the list of known keys:
 * setting checks against it, clearing walks it, and the help text prints it. Writing or deleting
 * an override does not refetch the labels, so a caller that needs new values must do that itself.
 */
#include "playerdata/devtools/GMUserLabelGetters.h"

#include <string>
#include <variant>

#include "framework/PrefsStorageManager.h"
#include "playerdata/UserLabelGetters.h"
#include "playerdata/UserLabelManager.h"

namespace escape {
namespace {

// The getters all return one variant, so the type is named from the value the label manager last fetched.
std::string TypeName(const UserLabelValue* value) {
  if (value == nullptr) {
    return "System.Object";
  }
  // The index is the variant's active alternative: 1 gives "System.Int32" and 3 gives
  // "System.String". Index 0 ends up in the default branch, with the same name as a missing value.
  switch (value->index()) {
    case 1:
      return "System.Int32";
    case 2:
      return "System.Single";
    case 3:
      return "System.String";
    default:
      return "System.Object";
  }
}

std::string OverrideKey(std::string_view key) {
  return std::string(GMUserLabelGetters::kKeyPrefix) + std::string(key);
}

}  // namespace

const std::map<std::string, std::string>& GMUserLabelGetters::UserLabels() {
  // The static is filled by the first call, so a label whose value is not yet available then keeps
  // "System.Object" for the rest of the run.
  static const std::map<std::string, std::string> labels = [] {
    std::map<std::string, std::string> filled;
    for (const UserLabelGetter& getter : UserLabelGetters::Getters()) {
      filled.emplace(getter.Field, TypeName(UserLabelManager::Instance().GetFieldValue(getter.Field)));
    }
    return filled;
  }();
  return labels;
}

bool GMUserLabelGetters::SetGmUserLabel(std::string_view key, std::string_view value) {
  if (UserLabels().find(std::string(key)) == UserLabels().end()) {
    return false;
  }
  PrefsStorageManager::SetString(OverrideKey(key), value);
  return true;
}

void GMUserLabelGetters::ClearGmUserLabel() {
  // Deletes key by key, so other preferences survive, even ones that start with the same prefix.
  for (const auto& [key, type_name] : UserLabels()) {
    PrefsStorageManager::DeleteKey(OverrideKey(key));
  }
}

std::string GMUserLabelGetters::GetUserLabelsString() {
  std::string text;
  // The map is ordered, so the lines come out sorted by key, and the last one also ends in a line
  // break.
  for (const auto& [key, type_name] : UserLabels()) {
    text += key + "|" + type_name + "\n";
  }
  return text;
}

}  // namespace escape
