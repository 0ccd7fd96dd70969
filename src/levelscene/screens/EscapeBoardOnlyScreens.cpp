/*
 * Replaces the level's screens, sounds, statistics and analytics with lines of text that are
 * logged and stored in call order. Only the board UI is a real object: the constructor
 * instantiates it, the two getters look up components in it and the destructor destroys it. These
 * share a weak handle, so each use first checks that the object still exists.
 */
#include "levelscene/screens/EscapeBoardOnlyScreens.h"

#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/input/TouchInputReader.h"
#include "levelscene/views/EscapeWorldAdaptUIPosition.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape {

EscapeBoardOnlyScreens::EscapeBoardOnlyScreens(EscapeSceneResLoader* loader) {
  // A null loader and a failed instantiation end alike: the handle stays empty and both getters
  // return null.
  if (platform::GameObject* board_ui =
          loader != nullptr ? loader->Instantiate(kBoardUITemplate, nullptr) : nullptr) {
    board_ui_ = board_ui->Handle();
  }
}

EscapeBoardOnlyScreens::~EscapeBoardOnlyScreens() {
  // If the object was already destroyed elsewhere, the handle gives null and nothing is left to
  // do.
  if (platform::GameObject* board_ui = board_ui_.Get()) {
    board_ui->Destroy();
  }
}

TouchInputReader* EscapeBoardOnlyScreens::InputReader() {
  platform::GameObject* board_ui = board_ui_.Get();
  return board_ui != nullptr ? board_ui->GetComponentInChildren<TouchInputReader>(true) : nullptr;
}

EscapeWorldAdaptUIPosition* EscapeBoardOnlyScreens::WorldAdaptUIPosition() {
  platform::GameObject* board_ui = board_ui_.Get();
  return board_ui != nullptr ? board_ui->GetComponentInChildren<EscapeWorldAdaptUIPosition>(true) : nullptr;
}

void EscapeBoardOnlyScreens::ShowLevel(int level, LevelHardClass difficulty) {
  // Enums are written as their integer values: level 3 with a difficulty of value 1 gives "level 3
  // difficulty 1".
  Request("level " + std::to_string(level) + " difficulty " + std::to_string(static_cast<int>(difficulty)));
}

void EscapeBoardOnlyScreens::OpenHardLevelTip(LevelHardClass difficulty) {
  Request("hard level tip " + std::to_string(static_cast<int>(difficulty)));
}

void EscapeBoardOnlyScreens::OpenVictoryScreen(const LevelSuccInfo& info) {
  Request("victory " + std::to_string(info.Level));
}

void EscapeBoardOnlyScreens::OpenFailScreen(GameFailType fail_type) {
  Request("fail " + std::to_string(static_cast<int>(fail_type)));
}

void EscapeBoardOnlyScreens::PlaySound(const std::string& key) {
  Request("sound " + key);
}

void EscapeBoardOnlyScreens::AddValidStep(int count) {
  Request("valid steps " + std::to_string(count));
}

void EscapeBoardOnlyScreens::AddPropUseCount(PropType type, int count) {
  Request("prop use " + std::to_string(static_cast<int>(type)) + " " + std::to_string(count));
}

void EscapeBoardOnlyScreens::Swap_Operation(bool has_man, int color_id, int trigger_man_count,
                                            const std::string& track_area_info) {
  // The flag prints as 1 or 0: true, color 4, count 2 and info "a" give "swap 1 4 2 a".
  Request("swap " + std::to_string(has_man) + " " + std::to_string(color_id) + " " +
          std::to_string(trigger_man_count) + " " + track_area_info);
}

void EscapeBoardOnlyScreens::Request(std::string line) {
  // Logged before the push, which moves the text out of line.
  platform::Log::Info("level scene: ", line);
  requests_.push_back(std::move(line));
}

}  // namespace escape
