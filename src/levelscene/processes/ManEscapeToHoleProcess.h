#pragma once

#include <memory>
#include <vector>

#include "platform/core/WeakHandle.h"
#include "puzzle/seam/IManEscapeToHoleProcess.h"
#include "puzzle/search/EscapePathManager.h"

namespace platform {
class Sequence;
}

namespace escape {

class EscapeManMono;
class EscapeMapMono;
struct EscapeManMoveContext;

// One man's run into a hole, played by his view: the jump callback as he leaves the ground, the end once he
// is inside. A man or hole without a view is a broken board: logged, and the escape ends inside Start so
// that the rules still count him.
class ManEscapeToHoleProcess final : public IManEscapeToHoleProcess,
                                     public std::enable_shared_from_this<ManEscapeToHoleProcess> {
 public:
  struct ProcessKey {
    int ActionId = 0;
    int ManId = 0;
    friend bool operator==(const ProcessKey&, const ProcessKey&) = default;
  };

  // The context must outlive the process.
  explicit ManEscapeToHoleProcess(const EscapeManMoveContext& context) : context_(context) {}

  void Init(int action_id, int hole_id, int man_id, std::vector<EscapePathManager::HoleEnterTile> enter_tiles,
            bool force_escape_to_goal);
  void Start(std::function<void()> on_jump, std::function<void()> on_end) override;
  void Kill() override;

  const ProcessKey& Key() const { return key_; }
  int ActionId() const { return key_.ActionId; }
  int HoleId() const { return hole_id_; }
  int ManId() const { return key_.ManId; }
  bool ForceEscapeToGoal() const { return force_escape_to_goal_; }
  const std::vector<EscapePathManager::HoleEnterTile>& EnterTiles() const { return enter_tiles_; }
  bool IsRunning() const { return handle_ != nullptr; }

 private:
  void OnJump();
  void OnEnd();

  const EscapeManMoveContext& context_;
  ProcessKey key_;
  int hole_id_ = 0;
  bool force_escape_to_goal_ = false;
  std::vector<EscapePathManager::HoleEnterTile> enter_tiles_;
  std::function<void()> on_jump_;
  std::function<void()> on_end_;
  std::shared_ptr<platform::Sequence> handle_;
  platform::WeakHandle<EscapeManMono> man_;
  bool started_ = false;
  bool killed_ = false;
};

}  // namespace escape
