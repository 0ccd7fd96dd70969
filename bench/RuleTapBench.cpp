#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "framework/ContentFolderTextAssetSource.h"
#include "puzzle/EscapeDataManager.h"
#include "puzzle/EscapeLevelDocumentLoader.h"
#include "puzzle/EscapePathManager.h"
#include "puzzle/services/EscapeContentInputService.h"
#include "puzzle/services/EscapeService.h"

namespace {

using namespace escape;

// Animations that never end: the bench measures the tap itself, up to the started runs.
class StillProcess final : public IManEscapeToHoleProcess,
                           public IEscapeOneShotProcess,
                           public IEscapeCarrierProcess,
                           public IMultiManLightProcess,
                           public IManWoodProcess {
 public:
  void Start(std::function<void()>, std::function<void()>) override {}
  void Start(std::function<void()>) override {}
  void AddTask(const CarrierTask&, std::function<void()>) override {}
  void SubmitEnd(std::function<void()>) override {}
  void Kill() override {}
  void CreateMultiLight(const TileCoord&, int, int) override {}
  void RemoveMultiLightsByGroup(int) override {}
  void ClearAll() override {}
  void InitShow() override {}
  void OnAllManRemoved() override {}
};

// A level scene that shows, plays and records nothing.
class SilentLevelScene final : public IEscapeGameController,
                               public IEscapeProcessFactory,
                               public IEscapeAudio,
                               public IEscapeDataStatistics,
                               public IEscapeTrackEvent,
                               public IEscapeLevelTasks,
                               public IEscapePlayerProgress {
 public:
  EscapeLevelSeam Seam() { return EscapeLevelSeam{this, this, nullptr, this, this, this, this, this}; }

  void SetInteractEnable(bool, const std::string&) override {}
  void WaitFail(GameFailType) override {}
  void ShowRevive(GameFailType) override {}
  void PerformSuccess(const LevelSuccInfo&) override {}
  void PlayManDisappear() override {}
  InputActionInfoRecorder& ActionRecorder() override { return recorder_; }
  int NewActionId() override { return ++last_action_id_; }
  void PlaySound(const std::string&) override {}
  void AddValidStep(int) override {}
  void AddPropUseCount(PropType, int) override {}
  void Swap_Operation(bool, int, int, const std::string&) override {}
  platform::TaskHandle StartTask(platform::Task) override { return {}; }
  int Level() const override { return 10; }
  void SetLevel(int) override {}
  bool IsPropGuiding() const override { return false; }

  std::shared_ptr<IManEscapeToHoleProcess> CreateManEscapeToHole(
      int, int, int, const std::vector<EscapePathManager::HoleEnterTile>&, bool) override {
    return std::make_shared<StillProcess>();
  }
  std::shared_ptr<IEscapeCarrierProcess> CreateManCollectMapToGoal(int, int, int, int) override {
    return Still();
  }
  std::shared_ptr<IEscapeCarrierProcess> CreateManCollectToStation(int, int, int, int) override {
    return Still();
  }
  std::shared_ptr<IEscapeCarrierProcess> CreateManCollectFail(int, int) override { return Still(); }
  std::shared_ptr<IEscapeOneShotProcess> CreateManCollectStationToGoal(int, int, int,
                                                                       const std::vector<int>&) override {
    return Still();
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateGoalGroupTurnOut(
      int, int, const std::vector<ItemTurnOutCalculateInfo>&) override {
    return Still();
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateGoalLinkGroupTurnOut(int, int,
                                                                    const CalculateTurnInfoResult&) override {
    return Still();
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateUfoCollect(const std::vector<int>&, int, int) override {
    return Still();
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateReviveManDeadPoolToGoal(int, int) override { return Still(); }
  std::shared_ptr<IEscapeOneShotProcess> CreateReviveManStationToGoal(int, int, int) override {
    return Still();
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateShowHiddenMan(const std::vector<int>&) override {
    return Still();
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateEntranceSpawn(const std::vector<int>&, int) override {
    return Still();
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateKeyLockHole(int, int) override { return Still(); }
  std::shared_ptr<IEscapeOneShotProcess> CreateBombHole(const std::vector<int>&, bool) override {
    return Still();
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateHoleIce(const std::vector<int>&) override { return Still(); }
  std::shared_ptr<IEscapeOneShotProcess> CreateMultiMan(int, int) override { return Still(); }
  std::shared_ptr<IMultiManLightProcess> CreateMultiManLight() override { return Still(); }
  std::shared_ptr<IManWoodProcess> CreateManWood(const std::vector<TileCoord>&,
                                                 const std::vector<int>&) override {
    return Still();
  }

 private:
  static std::shared_ptr<StillProcess> Still() { return std::make_shared<StillProcess>(); }

  InputActionInfoRecorder recorder_;
  int last_action_id_ = 0;
};

// One plain tap on the left hole of the second sample level (16 men, boxes and seats), from the request to
// the last started run; the level is loaded afresh, untimed, for every tap.
void BM_PlainTapOnASampleLevel(benchmark::State& state) {
  ContentFolderTextAssetSource source(ESCAPE_CONTENT_DIR);
  const auto loaded = EscapeLevelDocumentLoader::Load(
      source, {"Levels/Level_002_Map", "Levels/Level_002_Goal", "Levels/Level_002_Station"});
  if (!loaded.Documents) {
    state.SkipWithError(loaded.Error.c_str());
    return;
  }
  const EscapeLevelDocuments& documents = *loaded.Documents;
  SilentLevelScene scene;
  for (auto _ : state) {
    state.PauseTiming();
    EscapeDataManager& data = EscapeDataManager::Create();
    data.Load(documents.Map, documents.Station, documents.Goal, FinalLoadedLevelConfig{});
    data.GameStateData().ChangeState_Running();
    EscapePathManager paths(data.MapData());
    auto rules = std::make_unique<EscapeService>(data, paths, scene.Seam());
    rules->Init();
    const int hole_id = data.GetContentIdByCoord(TileCoord(0, 4));
    state.ResumeTiming();

    rules->Input().RequestClickContent(1, hole_id, nullptr);

    state.PauseTiming();
    if (!rules->IsMapContentProcessRunning()) {
      state.SkipWithError("the tap took nobody");
    }
    rules.reset();
    EscapeDataManager::Destroy();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlainTapOnASampleLevel);

}  // namespace
