#pragma once

#include "framework/pfx/PfxInfo.h"
#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace escape {

class PfxBehaviour;

// Loads effect templates and setting assets by registered path, keeps idle effects in pools per effect type
// and plays effects as tasks hosted here, on scaled game time. The concrete manager supplies the loading.
// Pools hold weak handles: an effect destroyed while idle is skipped, and one pushed twice is kept once.
// Failures are logged and give no effect.
class AbstractPfxManager : public platform::Component {
 public:
  // The first registration of a type wins.
  void AddPfxDesc(int pfx_type, std::string path);
  void AddInfoAssetDesc(int info_asset_type, std::string path);

  // Takes an auto-controlled effect and plays it; false when none could be taken.
  bool Show(const PfxInfo& info);
  // Plays on the given effect; false without one.
  bool Show(const PfxInfo& info, PfxBehaviour* behaviour);
  // Plays the entries one after another on one effect under the first entry's Id (written into the later
  // entries of `infos`); looping entries are skipped.
  bool ShowQueue(std::vector<PfxInfo>& infos);
  bool ShowQueue(std::vector<PfxInfo>& infos, PfxBehaviour* behaviour);
  // An effect the caller plays with Show(info, behaviour) and ends with RecyclePfx.
  PfxBehaviour* CreatePfx(const PfxInfo& info);
  void RecyclePfx(const PfxInfo& info, PfxBehaviour* behaviour, bool deep);
  // Fills the type's pool up to `num` idle effects, at once or, with interval_num > 0, over frames: one
  // frame first, then one after every interval_num made.
  void PreloadPfx(int pfx_type, int num, bool is_world, int interval_num = 0);
  // Destroys idle effects of the type until at most max(keep, 0) remain.
  void UnloadPfx(int pfx_type, int keep);
  // Cached; null without a registered path or when it cannot be loaded (logged).
  const PfxInfoAsset* GetInfoAsset(int info_asset_type);
  // The setting asset's values over the info's, then the speed turned into seconds.
  void MatchingInfoAsset(PfxInfo& info);
  void PushPfx(int pfx_type, PfxBehaviour& behaviour, bool force);

  std::size_t PooledCount(int pfx_type) const;
  std::size_t ShowingCount() const;
  bool IsShowing(std::uint32_t id) const;

 protected:
  void InitInternal(platform::GameObject* ui_parent, platform::GameObject* world_parent);
  void ReleaseInternal();
  void OnDestroy() override { ReleaseInternal(); }

  // False destroys a recycled effect instead of pooling it.
  virtual bool CheckRecycleCondition(int /*pfx_type*/) { return true; }
  // An instance of the effect template under the parent, or null.
  virtual platform::GameObject* LoadPfx(const std::string& path, platform::GameObject* parent) = 0;
  virtual std::optional<PfxInfoAsset> LoadInfoAsset(const std::string& path) = 0;

 private:
  // Logs and answers true when the Id already plays.
  bool RefusesDuplicate(std::uint32_t id) const;
  PfxBehaviour* CreatePfxInternal(const PfxInfo& info, bool auto_control);
  PfxBehaviour* LoadBehaviour(int pfx_type, platform::GameObject* parent);
  platform::GameObject* ParentFor(const PfxInfo& info) const;
  void RecyclePfxInternal(const PfxInfo& info, PfxBehaviour* behaviour, bool deep, bool force);
  platform::Task PlayTask(PfxInfo info, platform::WeakHandle<PfxBehaviour> behaviour, bool deep);
  platform::Task QueueTask(std::vector<PfxInfo> infos, platform::WeakHandle<PfxBehaviour> behaviour);
  platform::Task PreloadTask(int pfx_type, int num, bool is_world, int interval_num);
  // Makes one idle effect for the pool; false when it cannot.
  bool PreloadOne(int pfx_type, bool is_world);
  void Forget(std::uint32_t id, platform::WeakHandle<PfxBehaviour> behaviour);
  static void Stop(std::map<std::uint32_t, platform::TaskHandle>& tasks, std::uint32_t id);

  platform::WeakHandle<platform::GameObject> ui_parent_;
  platform::WeakHandle<platform::GameObject> world_parent_;
  std::map<int, std::string> pfx_paths_;
  std::map<int, std::vector<platform::WeakHandle<PfxBehaviour>>> pools_;
  std::map<int, std::string> info_asset_paths_;
  std::map<int, PfxInfoAsset> info_assets_;
  std::map<std::uint32_t, platform::WeakHandle<PfxBehaviour>> showing_;
  std::map<std::uint32_t, platform::TaskHandle> play_tasks_;
  std::map<std::uint32_t, platform::TaskHandle> queue_tasks_;
};

}  // namespace escape
