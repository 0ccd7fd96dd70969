/*
 * Drives the game level by level with pointer taps and frame steps alone, reading the game's own
 * state to decide when to tap, and the reports or an object's screen rectangle to decide where.
 * Waits have a turn limit, so a game that gets stuck ends in a false result instead of a hang. The
 * step that fails leaves its reason in broken_; Win and PlayLevels then put the scenario line and
 * the level in front. For each level the order is start, wait until playable, answer unlocks, win,
 * claim, and each stage relies on the screen the one before it left.
 */
#include "AppPlaythrough.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ranges>
#include <string_view>

#include "HeadlessApp.h"
#include "framework/CustomButton.h"
#include "framework/ui/LayerContainer.h"
#include "framework/ui/LayerController.h"
#include "framework/ui/LayerControllerBase.h"
#include "framework/ui/UILayerEnum.h"
#include "levelscene/EscapeGameController.h"
#include "levelscene/hud/EscapeGameUI.h"
#include "levelscene/hud/FeatureUnlockUI.h"
#include "levelscene/hud/ItemPropUI.h"
#include "levelscene/hud/PropGuideManager.h"
#include "levelscene/hud/PropUnlockUI.h"
#include "levelscene/input/EscapeWorldInputControl.h"
#include "levelscene/screens/GameVictoryUI.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/host/ClickTargetReport.h"
#include "platform/host/RunReport.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "puzzle/PlaythroughReader.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/services/EscapeService.h"
#include "startup/home/AppMainScene.h"
#include "startup/home/LevelStartButton.h"

namespace escape {
namespace {

// A layer that does not exist yet counts as empty, so the waits can call this from the first frame
// of the boot.
int ContentCountOn(int layer) {
  if (!LayerController::HasInstance()) {
    return 0;
  }
  const LayerControllerBase* controller = LayerController::Instance().GetLayerController(layer);
  return controller != nullptr ? controller->ContentCount() : 0;
}

// The button that answers the unlock screen open on the pop-up layer, if one is.
const CustomButton* UnlockScreenButton() {
  const LayerControllerBase* popups =
      LayerController::HasInstance() ? LayerController::Instance().GetLayerController(PopupLayer) : nullptr;
  LayerContainer* current = popups != nullptr ? popups->CurrentContainer() : nullptr;
  // Either cast gives null for an empty layer or another kind of screen, so both cases fall
  // through to the null at the end.
  if (const auto* prop = dynamic_cast<PropUnlockUI*>(current)) {
    return prop->claimButton;
  }
  if (const auto* feature = dynamic_cast<FeatureUnlockUI*>(current)) {
    return feature->continueBtn;
  }
  return nullptr;
}

// Dialogs that open over home and wait for one button: the season pass's. Its guide shows one button at a
// time over a dim, and is followed through its first free reward to the purchase panel, which is closed. The
// offers that pop by themselves ("Gift..." dialogs) are declined.
struct DialogAnswer {
  std::string_view screen;
  std::string_view button;
};
// A screen may have several rows, and their order sets no priority: AnswerDialog taps the first
// reachable target of the report that matches any row.
constexpr std::array kDialogAnswers{DialogAnswer{"HomeBattlePassTipPreview", "CloseButton"},
                                    DialogAnswer{"HomeBattlePassTipStart", "StartButton"},
                                    DialogAnswer{"BattlePassTipClose", "OkButton"},
                                    DialogAnswer{"HomeBattlePassPanel", "guideNode"},
                                    DialogAnswer{"HomeBattlePassPanel", "Guide"},
                                    DialogAnswer{"HomeBattlePassHelpTip", "CloseButton"},
                                    DialogAnswer{"CommonRewardsDialog", "ReceiveButton"},
                                    DialogAnswer{"HomeBattlePassBuyPanel", "CloseButton"},
                                    DialogAnswer{"HomeBattlePassPanel", "CloseButton"}};
constexpr std::string_view kOfferPrefix = "Gift";
constexpr std::string_view kOfferClose = "CloseButton";

// Whether the button answers the screen, if it is one of those dialogs.
bool AnswersScreen(std::string_view screen, std::string_view button) {
  // Offers are matched by prefix and decided here without the table, so no other button of theirs
  // is ever an answer.
  if (screen.starts_with(kOfferPrefix)) {
    return button == kOfferClose;
  }
  return std::ranges::any_of(kDialogAnswers, [&](const DialogAnswer& answer) {
    return answer.screen == screen && answer.button == button;
  });
}

// Whether the click target (of ClickTargetReport) is a button that answers a dialog it stands in.
bool AnswersDialog(const nlohmann::json& button) {
  const std::string path = button["path"].get<std::string>();
  const std::string name = button["name"].get<std::string>();
  // Any ancestor in the path may be the dialog, however deep the button sits:
  // "Root/HomeBattlePassTipStart/Body/StartButton" with the name "StartButton" matches at its
  // second part.
  for (const auto part : std::views::split(path, '/')) {
    if (AnswersScreen(std::string_view(part.begin(), part.end()), name)) {
      return true;
    }
  }
  return false;
}

// The middle of a board view's rectangle in the report, in window pixels.
platform::Vector2 MiddleOf(const nlohmann::json& rect) {
  return {rect["x"].get<double>() + rect["width"].get<double>() / 2,
          rect["y"].get<double>() + rect["height"].get<double>() / 2};
}

// Only the current container of the pop-up layer is looked at, so a victory screen that is not the
// current one counts as not open.
GameVictoryUI* OpenVictoryScreen() {
  if (!LayerController::HasInstance()) {
    return nullptr;
  }
  const LayerControllerBase* popups = LayerController::Instance().GetLayerController(PopupLayer);
  return popups != nullptr ? dynamic_cast<GameVictoryUI*>(popups->CurrentContainer()) : nullptr;
}

EscapeGameState LevelState() {
  EscapeDataManager* data = EscapeDataManager::Instance();
  return data != nullptr ? data->GameStateData().State() : EscapeGameState::None;
}

// Open input alone is not enough, since men may still be walking; a missing controller counts as
// not still, which keeps the waits stepping while a scene loads.
bool BoardStill() {
  const EscapeGameController* controller = EscapeGameController::Instance();
  return controller != nullptr && controller->InputControl() != nullptr &&
         controller->InputControl()->InteractEnable() && !AppPlaythrough::IsEscaping();
}

}  // namespace

test::Playthrough AppPlaythrough::WinningScenario(int level) {
  char name[32];
  // The number is padded to two digits, so level 3 reads level_03_won.txt.
  std::snprintf(name, sizeof name, "level_%02d_won.txt", level);
  return test::PlaythroughReader::ReadFile(std::filesystem::path(ESCAPE_FIXTURES_DIR) / "puzzle" /
                                           "playthroughs" / name);
}

bool AppPlaythrough::StepUntil(const std::function<bool()>& done, const std::string& waiting_for) {
  for (int frame = 0; frame < kWaitLimit; ++frame) {
    // The condition is tested before each step, so one that already holds costs no frame. This
    // matters to callers that wait right after a tap or in a chain of waits.
    if (done()) {
      return true;
    }
    app_.Step();
  }
  broken_ = "no " + waiting_for + " after " + std::to_string(kWaitLimit) + " frames";
  return false;
}

bool AppPlaythrough::WaitUntilPlayable(int level) {
  return StepUntil(
      [level] {
        // The level number is compared first because the previous level's data may still be
        // loaded. An open unlock screen is accepted although it fills the pop-up layer, since
        // AnswerUnlocks is what closes it.
        const EscapeDataManager* data = EscapeDataManager::Instance();
        return data != nullptr && data->LoadedLevelConfig().Level == level &&
               LevelState() == EscapeGameState::Running && ContentCountOn(LoadLayer) == 0 &&
               ((BoardStill() && ContentCountOn(PopupLayer) == 0) || UnlockScreenButton() != nullptr);
      },
      "playable level " + std::to_string(level));
}

bool AppPlaythrough::TapHole(const TileCoord& tile) {
  // A level must be loaded by now, as the data manager is used unchecked. The content's id is
  // taken before the wait, so the wait and the search in the report follow the same content even
  // if the tile's entry changes.
  const EscapeTileData* standing = EscapeDataManager::Instance()->MapData().TileDict().TryGetValue(tile);
  const int content = standing != nullptr && standing->ContentData() != nullptr
                          ? standing->ContentData()->GetContentId()
                          : -1;
  // A player waits until the hole can be tapped: a tutorial frees its hole a moment after the level starts.
  if (!StepUntil(
          [content] {
            const EscapeGameController* controller = EscapeGameController::Instance();
            const AbsEscapeTileContentMono* view =
                controller != nullptr && controller->World() != nullptr && controller->World()->Map != nullptr
                    ? controller->World()->Map->FindContent(content)
                    : nullptr;
            return view != nullptr && view->ClickEnable();
          },
          "tappable hole")) {
    return false;
  }
  // Built after the wait, so the rectangle is where the view stands now and not where it stood
  // before the tutorial freed it.
  const nlohmann::json report = app_.Report().Build();
  for (const nlohmann::json& view : report["board"]) {
    if (view.value("id", -1) == content && view.contains("rect")) {
      app_.Tap(MiddleOf(view["rect"]));
      return true;
    }
  }
  broken_ = "no view of the content on tile " + std::to_string(tile.X()) + "," + std::to_string(tile.Y());
  return false;
}

bool AppPlaythrough::Win(const test::Playthrough& scenario) {
  for (const test::PlaythroughStep& step : scenario.Steps) {
    // Only taps can be replayed; a step of another kind fails the scenario. The wait comes after
    // every tap because the next one needs open input and a board at rest.
    if (step.What != test::PlaythroughStep::Kind::Tap || !TapHole(step.Tile) || !WaitUntilStill()) {
      broken_ = scenario.Source + ":" + std::to_string(step.Line) + ": " + broken_;
      return false;
    }
  }
  // If the last tap won the level, the sweep finds it no longer running and returns true at once.
  return SweepHoles() && WaitForVictoryScreen();
}

bool AppPlaythrough::SweepHoles() {
  // Each round taps from one report taken at its start, and the next round takes a new one to see
  // what the taps changed. Running out of rounds is no failure here: the wait for the victory
  // screen decides whether the level was won.
  for (int round = 0; round < kSweepRounds && LevelState() == EscapeGameState::Running; ++round) {
    const nlohmann::json report = app_.Report().Build();
    for (const nlohmann::json& view : report["board"]) {
      // A tap of this round may have ended the level, and the remaining rectangles then belong to
      // a finished board.
      if (LevelState() != EscapeGameState::Running) {
        break;
      }
      if (view.value("kind", "") == "hole" && view.contains("rect")) {
        app_.Tap(MiddleOf(view["rect"]));
        if (!WaitUntilStill()) {
          return false;
        }
      }
    }
  }
  return true;
}

bool AppPlaythrough::AnswerUnlocks(int level) {
  const EscapeGameUI* hud = EscapeGameUI::Instance();
  const ItemPropUI* unlocked = nullptr;
  for (const ItemPropUI* button : hud != nullptr ? hud->propIcons : std::vector<ItemPropUI*>{}) {
    if (button != nullptr && button->UnlockLevel() == level) {
      unlocked = button;
    }
  }
  // Without a prop for this level, at most one unlock screen is answered, and any other pop-up has
  // to go away within the wait.
  if (unlocked == nullptr) {
    AnswerUnlockScreen();
    return StepUntil([] { return BoardStill() && ContentCountOn(PopupLayer) == 0; },
                     "board after the unlocks");
  }
  const auto guide_step = [] {
    const PropGuideManager* guide = PropGuideManager::Instance();
    return guide != nullptr && guide->IsGuiding() ? guide->GuideStep() : 0;
  };
  // Remembers that the tutorial has been seen. Before it starts the step is 0 and the pop-up layer
  // can be empty, just as after it ends, so without this flag the loop would return too early.
  bool guided = false;
  for (int frame = 0; frame < kWaitLimit; ++frame) {
    const int step = guide_step();
    guided |= step > 0;
    // An open unlock screen goes before the guide's steps, and the guide is read afresh on the
    // next turn.
    if (AnswerUnlockScreen()) {
      continue;
    }
    // If the guide is still at the same step on the next turn, the tap is simply repeated, up to
    // the turn limit.
    if (step == 1) {
      Settle();
      TapObject(unlocked->GetGameObject());
    } else if (step == 2) {
      Settle();
      // The guide accepts a fixed target for each prop, so the tile comes from its own constants
      // and not from the scenario.
      if (!TapHole(unlocked->GetPropType() == PropType::Rainbow ? PropGuideManager::kRainbowHoles[0]
                                                                : PropGuideManager::kUfoGroups[1])) {
        return false;
      }
    } else if (guided && ContentCountOn(PopupLayer) == 0) {
      return WaitUntilStill();
    } else {
      app_.Step();
    }
  }
  broken_ = "the unlock of level " + std::to_string(level) + " never ended";
  return false;
}

bool AppPlaythrough::AnswerUnlockScreen() {
  if (UnlockScreenButton() == nullptr) {
    return false;
  }
  Settle();
  // Looked up again because settling steps 60 frames, in which the screen may have closed. The
  // result is true even then, so the caller's loop takes another look.
  if (const CustomButton* button = UnlockScreenButton()) {
    TapObject(button->GetGameObject());
  }
  return true;
}

// One tap for each call; a chain of dialogs is worked off by calling again after the next one has
// opened.
bool AppPlaythrough::AnswerDialog() {
  for (const nlohmann::json& button : platform::ClickTargetReport::Build(app_.Engine())) {
    if (button["reachable"].get<bool>() && AnswersDialog(button)) {
      app_.Tap(MiddleOf(button["rect"]));
      return true;
    }
  }
  return false;
}

void AppPlaythrough::Settle() {
  for (int frame = 0; frame < kSettleFrames; ++frame) {
    app_.Step();
  }
}

bool AppPlaythrough::WaitUntilStill() {
  return StepUntil([] { return LevelState() == EscapeGameState::Success || BoardStill(); }, "still board");
}

bool AppPlaythrough::WaitForVictoryScreen() {
  return StepUntil([] { return OpenVictoryScreen() != nullptr; }, "victory screen");
}

// A missing controller or a released service counts as nobody moving; the release is checked
// before the service is asked about its processes.
bool AppPlaythrough::IsEscaping() {
  const EscapeGameController* controller = EscapeGameController::Instance();
  const EscapeService* rules = controller != nullptr ? controller->Service() : nullptr;
  return rules != nullptr && !rules->IsReleased() && rules->IsMapContentProcessRunning();
}

bool AppPlaythrough::Claim() {
  GameVictoryUI* victory = OpenVictoryScreen();
  if (victory == nullptr || victory->receiveBtn == nullptr) {
    broken_ = "no claim button";
    return false;
  }
  Settle();
  TapObject(victory->receiveBtn->GetGameObject());
  // The tap alone proves nothing, so success means that the victory screen is no longer the
  // current pop-up.
  return StepUntil([] { return OpenVictoryScreen() == nullptr; }, "closed victory screen");
}

bool AppPlaythrough::StartFromHomeIfShown(int level) {
  const auto home_page = []() -> platform::GameObject* {
    const AppMainScene* home = AppMainScene::Instance();
    // A home scene that is being destroyed counts as gone, so no tap lands on a page about to
    // vanish.
    return home != nullptr && !home->IsDestroying() ? home->ContentGo() : nullptr;
  };
  // The limit counts turns, not frames: a turn on the home page settles for 60 frames before it
  // acts.
  for (int frame = 0; frame < kWaitLimit; ++frame) {
    const EscapeDataManager* data = EscapeDataManager::Instance();
    if (data != nullptr && data->LoadedLevelConfig().Level == level) {
      return true;
    }
    platform::GameObject* page = home_page();
    if (page == nullptr) {
      // An offer may pop up over the level just won, before the next one loads.
      if (frame % kSettleFrames == kSettleFrames - 1) {
        AnswerDialog();
      }
      app_.Step();
      continue;
    }
    // The player answers what the home page pops up, then taps its start button.
    Settle();
    if (AnswerUnlockScreen() || AnswerDialog()) {
      continue;
    }
    // The page is fetched again because settling may have outlived the old pointer. A pop-up
    // without a known answer holds back the start button until it is gone.
    if (ContentCountOn(PopupLayer) == 0 && (page = home_page()) != nullptr) {
      if (const LevelStartButton* start = page->GetComponentInChildren<LevelStartButton>()) {
        TapObject(start->GetGameObject());
      }
    }
  }
  broken_ = "level " + std::to_string(level) + " never started from home";
  return false;
}

void AppPlaythrough::TapObject(const platform::GameObject& object) {
  const platform::RectTransform* rect = object.GetComponent<platform::RectTransform>();
  if (rect == nullptr) {
    return;
  }
  // Screen bounds count y upwards from the bottom and the pointer counts downwards from the top.
  // With a height of 960, a rectangle at y 100 and 40 high has its middle at 120 and is tapped at
  // 840.
  const platform::Rect screen = platform::RectMask::ScreenBounds(*rect);
  app_.Tap({screen.x + screen.width / 2, app_.Height() - (screen.y + screen.height / 2)});
}

bool AppPlaythrough::PlayLevels(int count) {
  for (int level = 1; level <= count; ++level) {
    // The chain stops at the first failure, so broken_ still holds that step's reason when the
    // level is put in front, as in "level 7: no claim button".
    if (!StartFromHomeIfShown(level) || !WaitUntilPlayable(level) || !AnswerUnlocks(level) ||
        !Win(WinningScenario(level)) || !Claim()) {
      broken_ = "level " + std::to_string(level) + ": " + broken_;
      return false;
    }
  }
  return true;
}

}  // namespace escape
