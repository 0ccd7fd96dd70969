/*
 * Takes an effect from its type's pool or loads it, plays it as a task and recycles it afterwards.
 * Plays are tabled by Id, pools by effect type. Show starts PlayTask directly and ShowQueue runs
 * it step by step through QueueTask; a play that runs out goes to RecyclePfxInternal, which stops
 * its task, lets the effect leave and may hand it to PushPfx. Tasks hold effects weakly and check
 * them again after waiting, since an effect can be destroyed meanwhile. InitInternal supplies the
 * parents for effects that bring none, and ReleaseInternal empties every table.
 */
#include "framework/pfx/AbstractPfxManager.h"

#include "framework/pfx/PfxBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/GuardedCall.h"
#include "platform/core/Log.h"
#include "platform/task/TaskAwaitables.h"

#include <algorithm>
#include <cmath>

namespace escape {

void AbstractPfxManager::InitInternal(platform::GameObject* ui_parent, platform::GameObject* world_parent) {
  ui_parent_ = platform::WeakHandle<platform::GameObject>(ui_parent);
  world_parent_ = platform::WeakHandle<platform::GameObject>(world_parent);
}

void AbstractPfxManager::ReleaseInternal() {
  // Tasks stop before the tables are emptied, so none of them resumes and writes into cleared
  // state.
  for (auto& [id, task] : play_tasks_) {
    task.Stop();
  }
  for (auto& [id, task] : queue_tasks_) {
    task.Stop();
  }
  play_tasks_.clear();
  queue_tasks_.clear();
  for (auto& [id, showing] : showing_) {
    // An effect made by CreatePfx belongs to its caller, so only auto-controlled ones are
    // destroyed while showing.
    if (PfxBehaviour* behaviour = showing.Get(); behaviour != nullptr && behaviour->IsAutoControl()) {
      behaviour->GetGameObject().Destroy();
    }
  }
  showing_.clear();
  for (auto& [type, pool] : pools_) {
    for (const auto& pooled : pool) {
      if (PfxBehaviour* behaviour = pooled.Get()) {
        behaviour->GetGameObject().Destroy();
      }
    }
  }
  pools_.clear();
  info_assets_.clear();
  pfx_paths_.clear();
  info_asset_paths_.clear();
  ui_parent_ = {};
  world_parent_ = {};
}

void AbstractPfxManager::AddPfxDesc(int pfx_type, std::string path) {
  pfx_paths_.try_emplace(pfx_type, std::move(path));
}

void AbstractPfxManager::AddInfoAssetDesc(int info_asset_type, std::string path) {
  info_asset_paths_.try_emplace(info_asset_type, std::move(path));
}

bool AbstractPfxManager::Show(const PfxInfo& info) {
  // Checked before an effect is taken, so a refused play neither drains the pool nor loads
  // anything. The overload checks again for callers that bring their own effect.
  if (RefusesDuplicate(info.Id)) {
    return false;
  }
  PfxBehaviour* behaviour = CreatePfxInternal(info, true);
  if (behaviour == nullptr) {
    return false;
  }
  if (!Show(info, behaviour)) {
    PushPfx(info.PfxType, *behaviour, true);
    return false;
  }
  return true;
}

bool AbstractPfxManager::Show(const PfxInfo& info, PfxBehaviour* behaviour) {
  if (behaviour == nullptr) {
    platform::Log::Error("[AbstractPfxManager] Pfx behaviour is null");
    return false;
  }
  if (RefusesDuplicate(info.Id)) {
    return false;
  }
  // The asset values and the speed conversion go into a copy. Written back to the caller's info, a
  // second Show would divide the distance by an already converted Duration.
  PfxInfo copy = info;
  MatchingInfoAsset(copy);
  play_tasks_[copy.Id] = StartTask(PlayTask(std::move(copy), behaviour->Handle().Cast<PfxBehaviour>(), true));
  return true;
}

bool AbstractPfxManager::RefusesDuplicate(std::uint32_t id) const {
  // One play per Id: a second would take over the first one's table entries.
  const auto task = play_tasks_.find(id);
  // Both tables are needed: a looping effect's task has ended while its showing entry stays, and a
  // queue's steps appear only in the showing table.
  if (IsShowing(id) || (task != play_tasks_.end() && task->second.IsRunning())) {
    platform::Log::Error("[AbstractPfxManager] Pfx ", id, " is already playing");
    return true;
  }
  return false;
}

bool AbstractPfxManager::ShowQueue(std::vector<PfxInfo>& infos) {
  if (infos.empty()) {
    platform::Log::Error("[AbstractPfxManager] Pfx info queue is null");
    return false;
  }
  PfxBehaviour* behaviour = CreatePfxInternal(infos.front(), true);
  if (behaviour == nullptr) {
    return false;
  }
  if (!ShowQueue(infos, behaviour)) {
    PushPfx(infos.front().PfxType, *behaviour, true);
    return false;
  }
  return true;
}

bool AbstractPfxManager::ShowQueue(std::vector<PfxInfo>& infos, PfxBehaviour* behaviour) {
  if (behaviour == nullptr) {
    platform::Log::Error("[AbstractPfxManager] Pfx behaviour is null");
    return false;
  }
  if (infos.empty()) {
    platform::Log::Error("[AbstractPfxManager] Pfx info queue is null");
    return false;
  }
  // All steps share one Id, so a single RecyclePfx call with it reaches the queue task and
  // whichever step is showing.
  const std::uint32_t id = infos.front().Id;
  for (PfxInfo& info : infos) {
    info.Id = id;
  }
  queue_tasks_[id] = StartTask(QueueTask(infos, behaviour->Handle().Cast<PfxBehaviour>()));
  return true;
}

PfxBehaviour* AbstractPfxManager::CreatePfx(const PfxInfo& info) {
  return CreatePfxInternal(info, false);
}

void AbstractPfxManager::RecyclePfx(const PfxInfo& info, PfxBehaviour* behaviour, bool deep) {
  RecyclePfxInternal(info, behaviour, deep, true);
}

platform::GameObject* AbstractPfxManager::ParentFor(const PfxInfo& info) const {
  // A parent that was given but has since been destroyed counts as none, and the effect falls back
  // to its layer.
  if (platform::GameObject* parent = info.Parent.Get()) {
    return parent;
  }
  return info.IsWorld ? world_parent_.Get() : ui_parent_.Get();
}

PfxBehaviour* AbstractPfxManager::CreatePfxInternal(const PfxInfo& info, bool auto_control) {
  platform::GameObject* parent = ParentFor(info);
  auto& pool = pools_[info.PfxType];
  // Takes the most recently pooled effect first and drops dead or dying entries on the way. If the
  // pool runs empty, a new effect is loaded. Both kinds are marked as from the pool, which later
  // lets a forced recycle accept them even when the caller controls them.
  while (!pool.empty()) {
    PfxBehaviour* pooled = pool.back().Get();
    pool.pop_back();
    if (pooled == nullptr || pooled->GetGameObject().IsDestroying()) {
      continue;
    }
    pooled->GetGameObject().SetParent(parent, true);
    pooled->SetFromPool(true);
    pooled->SetAutoControl(auto_control);
    return pooled;
  }
  PfxBehaviour* loaded = LoadBehaviour(info.PfxType, parent);
  if (loaded != nullptr) {
    loaded->SetFromPool(true);
    loaded->SetAutoControl(auto_control);
  }
  return loaded;
}

PfxBehaviour* AbstractPfxManager::LoadBehaviour(int pfx_type, platform::GameObject* parent) {
  const auto path = pfx_paths_.find(pfx_type);
  if (path == pfx_paths_.end()) {
    platform::Log::Error("[AbstractPfxManager] Pfx ", pfx_type, " asset path is null");
    return nullptr;
  }
  platform::GameObject* object = LoadPfx(path->second, parent);
  PfxBehaviour* behaviour = object != nullptr ? object->GetComponent<PfxBehaviour>() : nullptr;
  if (behaviour == nullptr) {
    // The template loaded but has no PfxBehaviour; without this its instance would stay in the
    // scene with no owner.
    if (object != nullptr) {
      object->Destroy();
    }
    platform::Log::Error("[AbstractPfxManager] Loading pfx ", pfx_type, " failed");
  }
  return behaviour;
}

void AbstractPfxManager::PreloadPfx(int pfx_type, int num, bool is_world, int interval_num) {
  if (!pfx_paths_.contains(pfx_type)) {
    platform::Log::Error("[AbstractPfxManager] Pfx ", pfx_type, " preload failed");
    return;
  }
  if (interval_num > 0) {
    StartTask(PreloadTask(pfx_type, num, is_world, interval_num));
    return;
  }
  // The count is taken afresh each round and covers live idle effects only, so num is a fill
  // level, not a number to add: with 3 idle and num 5, two are made. A negative num is raised to
  // 0, as the unsigned cast would turn it into a huge target.
  while (PooledCount(pfx_type) < static_cast<std::size_t>(std::max(num, 0))) {
    if (!PreloadOne(pfx_type, is_world)) {
      return;
    }
  }
}

platform::Task AbstractPfxManager::PreloadTask(int pfx_type, int num, bool is_world, int interval_num) {
  co_await platform::NextFrame();
  int made = 0;
  while (PooledCount(pfx_type) < static_cast<std::size_t>(std::max(num, 0))) {
    if (!PreloadOne(pfx_type, is_world)) {
      co_return;
    }
    // With an empty pool, num 5 and interval_num 2, two are made, then two a frame later, then the
    // last one after another frame.
    if (++made % interval_num == 0) {
      co_await platform::NextFrame();
    }
  }
}

bool AbstractPfxManager::PreloadOne(int pfx_type, bool is_world) {
  PfxBehaviour* behaviour = LoadBehaviour(pfx_type, is_world ? world_parent_.Get() : ui_parent_.Get());
  if (behaviour == nullptr) {
    return false;
  }
  behaviour->SetFromPool(true);
  behaviour->SetAutoControl(true);
  behaviour->GetGameObject().SetActive(false);
  pools_[pfx_type].push_back(behaviour->Handle().Cast<PfxBehaviour>());
  return true;
}

void AbstractPfxManager::UnloadPfx(int pfx_type, int keep) {
  auto pool = pools_.find(pfx_type);
  if (pool == pools_.end()) {
    return;
  }
  // Dead handles go first so that they do not count towards keep: of five entries with two dead
  // and keep 2, only one live effect is destroyed.
  std::erase_if(pool->second, [](const auto& pooled) { return !pooled.IsAlive(); });
  while (pool->second.size() > static_cast<std::size_t>(std::max(keep, 0))) {
    if (PfxBehaviour* behaviour = pool->second.back().Get()) {
      behaviour->GetGameObject().Destroy();
    }
    pool->second.pop_back();
  }
}

const PfxInfoAsset* AbstractPfxManager::GetInfoAsset(int info_asset_type) {
  if (const auto cached = info_assets_.find(info_asset_type); cached != info_assets_.end()) {
    return &cached->second;
  }
  const auto path = info_asset_paths_.find(info_asset_type);
  // Not logged, because MatchingInfoAsset asks on every play, including those that use no asset.
  if (path == info_asset_paths_.end()) {
    return nullptr;
  }
  std::optional<PfxInfoAsset> loaded = LoadInfoAsset(path->second);
  if (!loaded) {
    platform::Log::Error("[AbstractPfxManager] Loading info asset ", info_asset_type, " failed");
    return nullptr;
  }
  // Map elements keep their address when others are added, so the pointer holds until
  // ReleaseInternal clears the cache. A failed load is not cached and is tried again on the next
  // request.
  return &info_assets_.emplace(info_asset_type, std::move(*loaded)).first->second;
}

void AbstractPfxManager::MatchingInfoAsset(PfxInfo& info) {
  if (const PfxInfoAsset* asset = GetInfoAsset(info.InfoAssetType)) {
    // An asset value replaces the info's only when it is set, so an asset cannot switch something
    // off: a DelayTime of 0 in the asset leaves the info's 0.5 as it is.
    if (asset->SoringOrder > 0) {
      info.SoringOrder = asset->SoringOrder;
    }
    if (asset->DelayTime > 0) {
      info.DelayTime = asset->DelayTime;
    }
    if (asset->StayTime > 0) {
      info.StayTime = asset->StayTime;
    }
    if (asset->Motion != PfxMotion::None) {
      info.Motion = asset->Motion;
    }
    if (asset->Duration > 0) {
      info.Duration = asset->Duration;
    }
    if (asset->Move.IsEnable) {
      info.Move = asset->Move;
    }
    if (asset->Scale.IsEnable) {
      info.Scale = asset->Scale;
    }
    if (asset->Rotate.IsEnable) {
      info.Rotate = asset->Rotate;
    }
    if (asset->Fade.IsEnable) {
      info.Fade = asset->Fade;
    }
    if (asset->IsLoop) {
      info.IsLoop = true;
      info.LoopType = asset->LoopType;
    }
    if (asset->DelayDestroy > 0) {
      info.DelayDestroy = asset->DelayDestroy;
    }
  }
  // With Speed motion, Duration arrives as units per second. From (0, 0) to (300, 400) at 250 the
  // distance is 500, giving 2 seconds. Depth is not counted, and a Duration of 0 or less is left
  // alone, which also avoids dividing by zero.
  if (info.Motion == PfxMotion::Speed && info.Duration > 0) {
    const double dx = info.TargetPos.x - info.OriginPos.x;
    const double dy = info.TargetPos.y - info.OriginPos.y;
    info.Duration = static_cast<float>(std::sqrt(dx * dx + dy * dy) / info.Duration);
  }
}

// One play from entry to recycling: delay, OnPlay, stay, the tweens together, finish, then the
// wait before recycling. With deep false the effect is not pooled at the end, so the next queue
// step can reuse it.
platform::Task AbstractPfxManager::PlayTask(PfxInfo info, platform::WeakHandle<PfxBehaviour> behaviour,
                                            bool deep) {
  if (!behaviour) {
    co_return;
  }
  const std::uint32_t id = info.Id;
  showing_[id] = behaviour;
  behaviour->OnEnter(info);
  // OnEnter has already set the starting pose, so a delayed effect waits hidden and appears in the
  // right place.
  behaviour->GetGameObject().SetActive(info.DelayTime <= 0);
  if (info.DelayTime > 0) {
    co_await platform::WaitSeconds(info.DelayTime);
    if (!behaviour) {
      Forget(id, behaviour);
      co_return;
    }
    behaviour->GetGameObject().SetActive(true);
  }
  behaviour->OnPlay();
  if (info.StayTime > 0) {
    co_await platform::WaitSeconds(info.StayTime);
    if (!behaviour) {
      Forget(id, behaviour);
      co_return;
    }
  }
  behaviour->OnMove();
  behaviour->OnScale();
  behaviour->OnRotate();
  behaviour->OnFade();
  // A loop has no end of its own. Its showing entry stays, keeping the Id taken until RecyclePfx
  // removes it.
  if (info.IsLoop) {
    co_return;
  }
  co_await platform::WaitSeconds(info.Duration);
  // Tasks run before tweens in a frame: finish on the frame's final pose, with the tweens at their ends.
  co_await platform::WaitEndOfFrame();
  if (!behaviour) {
    Forget(id, behaviour);
    co_return;
  }
  // A failing finish callback must not keep the effect out of its pool.
  platform::GuardedCall([&] { behaviour->OnFinish(); }, [&] { return Describe() + " pfx finish"; });
  if (info.DelayDestroy > 0) {
    co_await platform::WaitSeconds(info.DelayDestroy);
    if (!behaviour) {
      Forget(id, behaviour);
      co_return;
    }
  }
  // Not forced, so an effect its caller controls leaves play here but is not pooled; the caller
  // still has to call RecyclePfx.
  RecyclePfxInternal(info, behaviour.Get(), deep, false);
}

platform::Task AbstractPfxManager::QueueTask(std::vector<PfxInfo> infos,
                                             platform::WeakHandle<PfxBehaviour> behaviour) {
  for (std::size_t i = 0; i < infos.size(); ++i) {
    if (infos[i].IsLoop) {
      platform::Log::Error("[AbstractPfxManager] Pfx can not be loop, skip step");
      continue;
    }
    if (!behaviour) {
      co_return;
    }
    PfxInfo step = infos[i];
    MatchingInfoAsset(step);
    // Only the last step recycles deeply: three steps pass false, false, true. The earlier ones
    // just exit, and the next step enters on the same effect.
    co_await PlayTask(std::move(step), behaviour, i + 1 == infos.size());
  }
}

void AbstractPfxManager::Forget(std::uint32_t id, platform::WeakHandle<PfxBehaviour> behaviour) {
  const auto showing = showing_.find(id);
  // The effect is gone by now, so keys are compared instead of pointers. An entry that already
  // belongs to another effect under this Id is left in place.
  if (showing != showing_.end() && showing->second.Key() == behaviour.Key()) {
    showing_.erase(showing);
  }
}

void AbstractPfxManager::Stop(std::map<std::uint32_t, platform::TaskHandle>& tasks, std::uint32_t id) {
  const auto task = tasks.find(id);
  if (task != tasks.end()) {
    // The handle is copied because erasing the entry destroys the stored one. With the entry gone
    // first, the table no longer lists the task while it is being stopped.
    platform::TaskHandle handle = task->second;
    tasks.erase(task);
    handle.Stop();
  }
}

void AbstractPfxManager::RecyclePfxInternal(const PfxInfo& info, PfxBehaviour* behaviour, bool deep,
                                            bool force) {
  // Copied up front, since info can be the play task's own parameter and that task is stopped
  // below.
  const std::uint32_t id = info.Id;
  const int pfx_type = info.PfxType;
  if (deep) {
    Stop(queue_tasks_, id);
  }
  // A play that reaches its end comes through here too and stops its own task entry.
  Stop(play_tasks_, id);
  const auto showing = showing_.find(id);
  if (showing != showing_.end()) {
    platform::WeakHandle<PfxBehaviour> shown = showing->second;
    // Removed before OnExit, so the Id already reads as free while the effect leaves. The effect
    // in the table is used rather than the argument, which matters only when nothing is showing
    // under the Id.
    showing_.erase(showing);
    if (PfxBehaviour* live = shown.Get()) {
      live->OnExit();
      if (deep) {
        PushPfx(pfx_type, *live, force);
      }
    }
  } else if (behaviour != nullptr && deep) {
    PushPfx(pfx_type, *behaviour, force);
  }
}

void AbstractPfxManager::PushPfx(int pfx_type, PfxBehaviour& behaviour, bool force) {
  // Auto-controlled effects are always accepted. One from CreatePfx is accepted only when forced,
  // as RecyclePfx does, so the natural end of its play does not take it from its caller.
  if (!behaviour.IsAutoControl() && !(force && behaviour.IsFromPool())) {
    return;
  }
  if (!CheckRecycleCondition(pfx_type)) {
    behaviour.GetGameObject().Destroy();
    return;
  }
  behaviour.GetGameObject().SetActive(false);
  auto& pool = pools_[pfx_type];
  // Two entries for one effect would let two plays take it at once. Dead entries are skipped,
  // since a new object could have the same address as a destroyed one.
  const bool pooled = std::any_of(pool.begin(), pool.end(), [&](const auto& entry) {
    return entry.IsAlive() && entry.Key() == static_cast<const void*>(&behaviour);
  });
  if (pooled) {
    platform::Log::Error("[AbstractPfxManager] The behaviour has been pushed, pfxType: ", pfx_type);
    return;
  }
  pool.push_back(behaviour.Handle().Cast<PfxBehaviour>());
}

std::size_t AbstractPfxManager::PooledCount(int pfx_type) const {
  const auto pool = pools_.find(pfx_type);
  if (pool == pools_.end()) {
    return 0;
  }
  return static_cast<std::size_t>(std::count_if(pool->second.begin(), pool->second.end(),
                                                [](const auto& entry) { return entry.IsAlive(); }));
}

std::size_t AbstractPfxManager::ShowingCount() const {
  // Includes effects destroyed during play until their task wakes and forgets them.
  return showing_.size();
}

bool AbstractPfxManager::IsShowing(std::uint32_t id) const {
  return showing_.contains(id);
}

}  // namespace escape
