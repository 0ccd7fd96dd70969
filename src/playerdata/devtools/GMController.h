#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/IEventSender.h"
#include "framework/Singleton.h"
#include "playerdata/devtools/GMInfo.h"

namespace escape {

// The developer tools' table and their effects on the player records.
class GMController final : public Singleton<GMController>, public IEventSender {
 public:
  static constexpr std::string_view kBadNumberMessage = "输入的数值不正确";
  static constexpr std::string_view kLoadingScenePath = "SceneLoading";
  static constexpr int kLoadingSceneLayer = 155;

  const std::vector<GMInfo>& GameInfo() const { return game_info_; }

  // Applies one tool to the two inputs' texts. Text that is not a whole number changes nothing.
  void SetDate(GMType type, std::string_view input1, std::string_view input2);
  // Set by the layers above; empty resets. The restart (without one the loading screen opens at once):
  static void SetReloadGame(std::function<void()> reload) { reload_game_ = std::move(reload); }
  // What the account reset clears besides the preference store:
  static void SetAccountResetHook(std::function<void()> reset) { on_account_reset_ = std::move(reset); }

  // Restarts the game: the loading screen runs the loading sequence anew and reads the records again.
  static void ReloadGame();
  // Refetches the labels, refreshes the matched rule and tells the tool dialog the labels changed.
  void UpdateUserLabels() const;

 private:
  friend class Singleton<GMController>;

  GMController();

  void ChangeProp(std::string_view type_text, std::string_view change_text);
  void ChangeLevel(std::string_view level_text);
  static void SwitchAds(std::string_view switch_text);
  static void ClearAccount();
  void ClearSetUserLabel();

  std::vector<GMInfo> game_info_;
  inline static std::function<void()> reload_game_;
  inline static std::function<void()> on_account_reset_;
};

}  // namespace escape
