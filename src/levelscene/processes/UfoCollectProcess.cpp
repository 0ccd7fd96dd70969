/*
 * Flies the picked men into one goal box, with all flights joined so that they start together.
 * Start hands each man's view from the map to the box, and a callback appended behind the flights
 * ends the process. Men without a view are logged and skipped, while a missing box ends everything
 * at once. Finishing and Kill both set done_, which keeps the end from being reported again.
 */
#include "levelscene/processes/UfoCollectProcess.h"

#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "levelscene/views/EscapeGoalItemMono.h"
#include "levelscene/views/EscapeGoalMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace escape {

UfoCollectProcess::UfoCollectProcess(const EscapeCarrierSceneParts& scene, std::vector<int> man_ids,
                                     int goal_id)
    : scene_(scene), man_ids_(std::move(man_ids)), goal_id_(goal_id) {}

void UfoCollectProcess::Start(std::function<void()> on_end) {
  if (done_) {
    return;
  }
  EscapeWorldZoneMono& world = scene_.World;
  EscapeGoalItemMono* box = world.Goal != nullptr ? world.Goal->FindItem(goal_id_) : nullptr;
  if (box == nullptr) {
    platform::Log::Error("UfoCollectProcess: goal box ", goal_id_, " has no view");
    done_ = true;
    if (on_end) {
      on_end();
    }
    return;
  }
  sequence_ = scene_.Tweens.CreateSequence();
  platform::Vector3 aim = box->GetEnterPosition();
  const platform::WeakHandle<platform::GameObject> box_object = box->GetGameObject().Handle();
  platform::RandomSource& random = scene_.Random;
  for (const int man_id : man_ids_) {
    AbsEscapeTileContentMono* view = world.Map != nullptr ? world.Map->FindContent(man_id) : nullptr;
    if (view == nullptr) {
      platform::Log::Error("UfoCollectProcess: man ", man_id, " has no view");
      continue;
    }
    platform::GameObject& man = view->GetGameObject();
    man.SetActive(true);
    const double speed = random.UniformFloat(7, 9);
    const double dx = random.UniformFloat(-0.1, 0.1);
    const double dz = random.UniformFloat(-0.1, 0.1);
    const double dy = random.UniformFloat(0.1, 0.2);
    const platform::Vector3 start = man.GetTransform().Position();
    const double height = random.UniformFloat(1, 2);
    // Each landing point becomes the next man's aim, so the rises add up: from an entry height of
    // 2, rises of 0.1, 0.2 and 0.15 land at 2.1, 2.3 and 2.45.
    const platform::Vector3 land = aim + platform::Vector3{dx, dy, dz};
    // The path bends through a point 80 percent of the way along, lifted by 1 to 2 units. From (0,
    // 0, 0) to (10, 0, 0) with height 1.5 it is (8, 1.5, 0).
    const platform::Vector3 middle = start + (land - start) * 0.8 + platform::Vector3{0, height, 0};
    // Measured to the aim before this man's offset is added: 16 units at speed 8 take 2 seconds.
    const float duration = static_cast<float>((start - aim).Magnitude() / speed);
    // The map lets the view go now, so that the box owns it from its first frame inside.
    world.Map->ReleaseContent(man_id);
    man.SetParent(&box->GetGameObject(), true);
    const platform::TransformTweens moves(scene_.Tweens, man.GetTransform());
    auto flight = scene_.Tweens.CreateSequence();
    flight->Append(moves.MovePath({middle, land}, duration, platform::PathType::CatmullRom));
    flight->Append(moves.Scale(kLandScale, kLandScaleTime));
    flight->AppendCallback([box_object, box, handle = man.Handle()] {
      platform::GameObject* landed = handle.Get();
      // box is a raw pointer, so its object's weak handle is checked before it is used; the man
      // may also be gone by now.
      if (box_object.Get() != nullptr && landed != nullptr) {
        box->ReceiveMan(*landed);
      }
    });
    sequence_->Join(flight);
    // The box gets the flight time alone. ReceiveMan follows 0.2 seconds later, after the landing
    // scale.
    box->PlayManMonoCollectStart(true, duration, 1);
    aim = land;
  }
  // Appended after the joins, so it waits for the longest flight. If no man had a view, it is the
  // only entry in the sequence.
  sequence_->AppendCallback([this, on_end = std::move(on_end)] {
    sequence_.reset();
    if (!done_) {
      done_ = true;
      if (on_end) {
        on_end();
      }
    }
  });
}

void UfoCollectProcess::Kill() {
  // Silences the end callback and also makes a later Start return at once.
  done_ = true;
  if (sequence_ != nullptr) {
    sequence_->Kill();
    sequence_.reset();
  }
}

}  // namespace escape
