/*
 * Holds the table of developer tools and carries out the one that is applied. The dialog passes a
 * row's type and its two input texts to SetDate, which picks the handler; the handlers parse the
 * text themselves and then change the user record, the bag or the preference store. Clearing the
 * account ends in a game restart, while clearing the label overrides refetches the labels and
 * schedules an event that makes the dialog restart the game on closing. The restart and the extra
 * reset work come from static hooks, which are shared by the whole program.
 */
#include "playerdata/devtools/GMController.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "framework/EventSender.h"
#include "framework/ExtendEnum.h"
#include "framework/PrefsStorageManager.h"
#include "framework/ui/LayerController.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameUser.h"
#include "playerdata/PropType.h"
#include "playerdata/UserLabelGetters.h"
#include "playerdata/UserLabelManager.h"
#include "playerdata/devtools/GMEvents.h"
#include "playerdata/devtools/GMUserLabelGetters.h"

namespace escape {
namespace {

// A whole number, with blanks allowed around it and a sign before it.
std::optional<int> ParseInt(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && blank(text.back())) {
    text.remove_suffix(1);
  }
  // from_chars accepts a minus sign but not a plus, so the plus is dropped here: " +5 " becomes
  // "5" and parses as 5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing characters: "12a" parses as 12 but stops before the "a", so the
  // result is empty. A number too large for int fails through the error code.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

// A row's place in this list is the index that GMItem posts and GMDialog looks up. The texts are
// built once, so the label listing shows the type names as they were when the controller was made.
GMController::GMController() {
  const std::string prop_listing =
      ExtendEnum::PrintEnumInfo("PropType", std::span<const PropType>(kAllPropTypes),
                                [](PropType type) { return std::string(PropTypeName(type)); });
  game_info_ = {
      {GMType::Prop, "道具", "改变道具数量\n" + prop_listing, 0, 0, "ID", "Change Count"},
      {GMType::Level, "关卡", "设置关卡", 0, 0, "关卡", ""},
      {GMType::Ad, "广告开关", "输入0屏蔽广告，输入其他，开启广告", 0, 0, "AdSwitch", ""},
      {GMType::ClearAccount, "清除数据", "直接点击按钮", 0, 0, "ClearAccount", ""},
      {GMType::SetUserLabel, "设置用户标签", GMUserLabelGetters::GetUserLabelsString(), 0, 0, "Label",
       "Value"},
      {GMType::ClearSetUserLabel, "清除设置的用户标签", "", 0, 0, "", ""},
  };
}

void GMController::SetDate(GMType type, std::string_view input1, std::string_view input2) {
  switch (type) {
    case GMType::Prop:
      ChangeProp(input1, input2);
      return;
    case GMType::Level:
      ChangeLevel(input1);
      return;
    case GMType::Ad:
      SwitchAds(input1);
      return;
    case GMType::ClearAccount:
      ClearAccount();
      return;
    case GMType::ClearSetUserLabel:
      ClearSetUserLabel();
      return;
    // Neither type has an effect through the two inputs; choosing SetUserLabel makes the dialog
    // show its label list instead.
    case GMType::SetUserLabel:
    case GMType::DiffLevel:
      return;
  }
}

void GMController::ChangeProp(std::string_view type_text, std::string_view change_text) {
  const std::optional<int> type_number = ParseInt(type_text);
  const std::optional<int> change = ParseInt(change_text);
  if (!type_number || !change) {
    platform::Log::Error(kBadNumberMessage);
    return;
  }
  const auto type = static_cast<PropType>(*type_number);
  // Stars are also counted in the user record, so the total moves along with the bag. The change
  // is relative: a total of 10 with "-3" becomes 7.
  if (type == PropType::Star) {
    GameUser& user = DB::GameUser();
    user.SetTotalStars(user.TotalStars() + *change);
  }
  DB::GameBag().ModifyCount(type, *change, true, RewardSource::None, "");
}

void GMController::ChangeLevel(std::string_view level_text) {
  const std::optional<int> level = ParseInt(level_text);
  if (!level) {
    platform::Log::Error(kBadNumberMessage);
    return;
  }
  // Limits the level to 1 through kLevelCeiling, so "0" or "-4" gives level 1.
  DB::GameUser().SetLevel(std::clamp(*level, 1, GameUser::kLevelCeiling));
}

void GMController::SwitchAds(std::string_view switch_text) {
  // The input means "ads on" while the record stores "no ads", hence the inversion: "0" sets the
  // flag and "1" clears it. Other text leaves it alone without a log entry.
  if (const std::optional<int> value = ParseInt(switch_text)) {
    DB::GameUser().SetNoAd(*value == 0);
  }
}

// The stored records go first, then whatever the hook clears, then open pop-ups, and the restart
// comes last so that loading starts from the emptied store.
void GMController::ClearAccount() {
  // One statement on the store, so a crash leaves either every key or none.
  if (platform::PreferenceStore* store = PrefsStorageManager::BoundStore()) {
    store->DeleteAll();
  }
  if (on_account_reset_) {
    on_account_reset_();
  }
  if (LayerController::HasInstance()) {
    if (LayerControllerBase* popups =
            LayerController::Instance().GetLayerController(static_cast<int>(UILayerEnum::PopupLayer))) {
      popups->CloseAll();
    }
  }
  ReloadGame();
}

// A hook that is set replaces the default restart entirely; otherwise the loading scene is opened
// directly.
void GMController::ReloadGame() {
  if (reload_game_) {
    reload_game_();
    return;
  }
  UIManager::LoadScene(kLoadingScenePath, kLoadingSceneLayer);
}

void GMController::ClearSetUserLabel() {
  GMUserLabelGetters::ClearGmUserLabel();
  UpdateUserLabels();
}

// The order matters: the rule is matched against labels, so they are fetched first, and the event
// is scheduled once both are up to date.
void GMController::UpdateUserLabels() const {
  UserLabelGetters::Fetch();
  UserLabelManager::Instance().RefreshMatchedRule();
  EventSender::ScheduleEvent<GM_UserLabelChangeEvent>(this);
}

}  // namespace escape
