/*
 * Builds a running level from its documents and drives it for the rule tests. The constructor
 * loads the model, builds the path and buff managers on its map, then starts the rule services
 * with the process and scene doubles. A test taps contents, lets animations end or frames pass,
 * and compares the model through Snapshot. The data and buff managers are created and destroyed
 * through static calls that name no instance, so one level has to be gone before the next is
 * built.
 */
#include "RuleLevel.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "PuzzleFixtures.h"
#include "TestColours.h"
#include "puzzle/buff/EscapeBufManager.h"
#include "puzzle/document/EscapeLevelDocumentLoader.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/services/EscapeContentInputService.h"

namespace escape::test {

namespace {

EscapeLevelDocuments LoadLevel(const std::string& stem, const std::string& map, const std::string& goal,
                               const std::string& station) {
  auto source = testing::LevelSource();
  // The loader takes its paths as map, goal, station, while the data manager's Load takes map,
  // station, goal.
  auto result = EscapeLevelDocumentLoader::Load(source, {stem + map, stem + goal, stem + station});
  // A throw ends the test here with the loader's own error text, since a function that returns a
  // value cannot use the ASSERT macros.
  if (!result.Documents) {
    throw std::runtime_error("level " + stem + ": " + result.Error);
  }
  return *result.Documents;
}

}  // namespace

EscapeLevelDocuments RuleLevel::SampleLevel(int number) {
  std::string digits = std::to_string(number);
  // Pads to three digits, so 6 gives "006" and 18 gives "018". The count is unsigned, so the
  // number may have three digits at most.
  digits.insert(0, 3 - digits.size(), '0');
  return LoadLevel("Levels/Level_" + digits + "_", "Map", "Goal", "Station");
}

EscapeLevelDocuments RuleLevel::FixtureLevel(const std::string& name) {
  return LoadLevel("fixtures/" + name + "_", "map", "goal", "station");
}

EscapeLevelDocuments RuleLevel::TwelveRedMen(std::vector<std::vector<GoalEditorElement>> lanes,
                                             std::vector<int> seats, std::vector<std::vector<int>> links) {
  EscapeLevelDocuments documents;
  documents.Map = testing::EmptyMapRecord(8, 8);
  // Fills a square of side x side tiles from (x, y) with red content. The hole covers 4 x 4 tiles
  // and each block of men 2 x 2, so the three blocks hold 3 * 4 = 12 men.
  const auto fill = [&documents](int x, int y, int side, MapElementType type) {
    testing::FillTiles(documents.Map, x, y, side, static_cast<int>(type), testing::Colour(kRed));
  };
  fill(0, 4, 4, MapElementType::NormalHole);
  fill(0, 0, 2, MapElementType::Man);
  fill(0, 2, 2, MapElementType::Man);
  fill(2, 0, 2, MapElementType::Man);
  documents.Goal.Groups = std::move(lanes);
  documents.Goal.Links = std::move(links);
  documents.Station.Blocks = std::move(seats);
  return documents;
}

// The path manager and the rules are held by pointer because they can only be built in the body,
// after Load has filled the map they work on.
RuleLevel::RuleLevel(const EscapeLevelDocuments& documents, ProcessEndMode mode, bool with_views,
                     std::uint64_t random_seed)
    : processes_(mode), data_(EscapeDataManager::Create()) {
  data_.Load(documents.Map, documents.Station, documents.Goal, FinalLoadedLevelConfig{});
  paths_ = std::make_unique<EscapePathManager>(data_.MapData());
  EscapeBufManager& bufs = EscapeBufManager::Create(data_.MapData(), data_.Listener().HoleListeners, nullptr);
  bufs.Load(documents.Map);
  EscapeLevelSeam seam = scene_.Seam(processes_, with_views);
  // The seed has to be in the seam before the seam is handed to the rules.
  seam.RandomSeed = random_seed;
  rules_ = std::make_unique<EscapeService>(data_, *paths_, bufs, seam);
  rules_->Init();
  bufs.EnterGame();
  // The level turns Running last, when the rules are initialised and the buffs have entered the
  // game.
  data_.GameStateData().ChangeState_Running();
}

// The rules go before the managers they were built on. A test or a win may have released them
// already, so this Release can be a repeated one.
RuleLevel::~RuleLevel() {
  rules_->Release();
  rules_.reset();
  EscapeBufManager::Destroy();
  EscapeDataManager::Destroy();
}

bool RuleLevel::Tap(int content_id) {
  scene_.SetInteractEnable(false, "click_request");
  int responses = 0;
  // The callback counts into a local by reference, so the response has to come before the request
  // returns. Without a response the lock stays on and Tap returns false; two responses give false
  // as well.
  rules_->Input().RequestClickContent(scene_.NewActionId(), content_id, [this, &responses] {
    ++responses;
    scene_.SetInteractEnable(true, "click_request");
  });
  return responses == 1;
}

void RuleLevel::ReleaseRulesOnSuccess() {
  // Only releases and does not reset rules_: the win is reported from inside the rules, so the
  // object must outlive that call.
  scene_.SetOnSuccess([this] { rules_->Release(); });
}

int RuleLevel::ContentAt(int x, int y) const {
  return data_.GetContentIdByCoord(TileCoord(x, y));
}

void RuleLevel::FinishAnimations() {
  processes_.RunUntilIdle();
}

void RuleLevel::RunFrames(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    scene_.Engine().Step(0.1);
  }
}

// Alternates between ending animations and running frames, because each can start more of the
// other. One round gives up to 30 * 0.1 = 3 s of game time, enough for the 1.2 s delay and several
// 0.3 s polls; four rounds give at most 12 s.
void RuleLevel::Settle(const std::function<void()>& end_pending) {
  constexpr int kRounds = 4;
  constexpr int kFramesPerRound = 30;
  const auto end = [this, &end_pending] {
    if (end_pending) {
      end_pending();
    } else {
      FinishAnimations();
    }
  };
  // Once no animation and no level task is left, the frames still to come would change nothing: a fuzzed tap
  // sequence settles after every step.
  const auto idle = [this] {
    return processes_.PendingCount() == 0 && scene_.Engine().Tasks().RunningCount() == 0;
  };
  for (int round = 0; round < kRounds; ++round) {
    end();
    for (int frame = 0; frame < kFramesPerRound && !idle(); ++frame) {
      RunFrames(1);
    }
  }
  // Frames of the last round may have started animations again, so these are ended once more.
  end();
}

std::string RuleLevel::Snapshot() {
  std::ostringstream text;
  const EscapeMapData& map = data_.MapData();
  // Content ids never restart within a run: contents are named by their place in the registry instead.
  std::map<int, int> place;
  for (const auto& content : map.TileContents()) {
    // The size is read before the insertion, so the first content becomes #0, the second #1 and so
    // on. Two runs of the same level thus give equal texts although their ids differ.
    place.emplace(content->GetContentId(), static_cast<int>(place.size()));
  }
  const auto name = [&place](int id) {
    const auto found = place.find(id);
    // An id that is not in the registry is printed as it is behind a "?", so it shows up in a
    // comparison instead of stopping the snapshot.
    return found != place.end() ? "#" + std::to_string(found->second) : "?" + std::to_string(id);
  };
  for (const auto& content : map.TileContents()) {
    text << name(content->GetContentId()) << " type " << static_cast<int>(content->GetContentType());
    if (content->GetContentType() == MapElementType::Man) {
      text << " man state " << static_cast<int>(static_cast<const EscapeTileContent_Man&>(*content).State());
    } else if (content->GetContentType() == MapElementType::NormalHole) {
      const auto& hole = static_cast<const EscapeTileContent_NormalHole&>(*content);
      text << " hole state " << static_cast<int>(hole.State()) << " collected " << hole.CollectedCount()
           << " held " << hole.CollectedCountBeforeSecondLayerUnlock() << " remain "
           << hole.RemainLimitCount() << " layer gone " << hole.SecondLayer().IsDestroyed();
    }
    text << " on";
    for (const TileCoord& cover : content->Covers()) {
      const EscapeTileData* tile = map.TileDict().TryGetValue(cover);
      // A content keeps its covers in the text even when the tile no longer points back at it;
      // such a tile, or one missing from the map, gets a trailing "-".
      const bool here = tile != nullptr && tile->ContentData() == content.get();
      text << " " << cover.ToString() << (here ? "" : "-");
    }
    text << "\n";
  }
  const EscapeGoalData& goal = data_.GoalData();
  for (int lane = 0; lane < goal.GroupCount(); ++lane) {
    for (const auto& box : goal.Item(lane).Items()) {
      text << "box " << box->Id() << " state " << static_cast<int>(box->State()) << " men";
      for (const int man : box->CollectedList()) {
        text << " " << name(man);
      }
      text << "\n";
    }
  }
  for (const auto& sub_station : data_.StationData().SubStations()) {
    text << "sub-station " << sub_station->Id() << " stain " << sub_station->StainColorId() << " men";
    for (const int man : sub_station->Seats()) {
      text << " " << name(man);
    }
    text << "\n";
  }
  text << "dead pool";
  for (const int man : data_.FailData().GetAll()) {
    text << " " << name(man);
  }
  text << "\nstate " << static_cast<int>(data_.GameStateData().State()) << "\n";
  return text.str();
}

}  // namespace escape::test
