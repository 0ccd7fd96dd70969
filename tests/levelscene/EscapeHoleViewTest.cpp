/*
 * Drives hole views on a loaded level scene and reads back what the platform recorded: particle
 * calls, animation states, transforms, colours and draw commands. HoleScene loads a level, finds a
 * view whose model record fits a predicate, and keeps that record so a test can change the model
 * first and then tell the view. Time moves only when the scene is stepped, so a test triggers an
 * action, steps for the view's own duration constant plus a few spare frames, and then looks. The
 * last test builds a draw list and measures the count label against the hole's outline.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "LevelSceneFixture.h"
#include "framework/ConstGroups.h"
#include "levelscene/views/EscapeHoleIceMono.h"
#include "levelscene/views/EscapeNormalHoleMono.h"
#include "levelscene/views/EscapeWorldLabel.h"
#include "levelscene/views/SingleHoleMono.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/Animator.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawListBuilder.h"
#include "puzzle/EveryKindLevel.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeMapData.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"

namespace escape::test {
namespace {

// Needs at least one point, because the first one seeds all four limits. The result is origin and
// size, not two corners: (1, 2) and (4, 3) give {1, 2, 3, 1}.
platform::Rect Bounds(const std::vector<platform::Vector2>& points) {
  double min_x = points.front().x;
  double max_x = min_x;
  double min_y = points.front().y;
  double max_y = min_y;
  for (const platform::Vector2 point : points) {
    min_x = std::min(min_x, point.x);
    max_x = std::max(max_x, point.x);
    min_y = std::min(min_y, point.y);
    max_y = std::max(max_y, point.y);
  }
  return {min_x, min_y, max_x - min_x, max_y - min_y};
}

// Narrows each glyph code to one char, which is enough for the decimal digits this is compared
// with.
std::string Glyphs(const platform::TextDraw& text) {
  std::string shown;
  for (const platform::GlyphDraw& glyph : text.glyphs) {
    shown += static_cast<char>(glyph.code);
  }
  return shown;
}

// Takes the midpoint of corners 0 and 2 as the middle, so those two must be diagonal to each
// other: (0, 0) and (4, 2) give (2, 1).
platform::Vector2 Centre(const platform::TextDraw& text) {
  return {(text.corners[0].x + text.corners[2].x) / 2, (text.corners[0].y + text.corners[2].y) / 2};
}

// Pairs a hole view with its model record. A search that succeeds leaves its level loaded, and
// both pointers belong to that level, so they must not be used after another one is shown.
class HoleScene {
 public:
  // The first hole of the sample levels whose record passes the test.
  EscapeNormalHoleMono* Find(const std::function<bool(const EscapeTileContent_NormalHole&)>& wanted) {
    // A level that cannot be shown is passed over, and a level without a match is simply replaced
    // by the next.
    for (int level = 1; level <= 18; ++level) {
      if (!scene.Preview().ShowSampleLevel(level)) {
        continue;
      }
      if (EscapeNormalHoleMono* hole = FindShown(wanted)) {
        return hole;
      }
    }
    return nullptr;
  }
  // The same on the level with every kind of content.
  EscapeNormalHoleMono* FindOnEveryKindLevel(
      const std::function<bool(const EscapeTileContent_NormalHole&)>& wanted) {
    EscapeLevelDocumentLoader::Result documents;
    documents.Documents = EveryKindLevel::Draft().Documents();
    // Null means either that the level did not load or that no hole on it matched.
    return scene.Preview().ShowLevel(99, documents) ? FindShown(wanted) : nullptr;
  }
  void StepFor(double seconds) {
    // The small tolerance stops rounding in the running sum from adding a frame: 2 * kFrame steps
    // at t = 0 and t = kFrame, then ends. Zero or negative seconds step nothing.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) {
      scene.Step(kFrame);
    }
  }
  // Valid only after a search has returned a hole, since record_ starts out null.
  EscapeTileContent_NormalHole& Record() { return *record_; }

  LevelSceneFixture scene;

 private:
  EscapeNormalHoleMono* FindShown(const std::function<bool(const EscapeTileContent_NormalHole&)>& wanted) {
    // One frame runs on the freshly loaded level before its views are searched.
    scene.Step(kFrame);
    for (const auto& [id, view] : scene.Map().ContendDict()) {
      auto* hole = dynamic_cast<EscapeNormalHoleMono*>(view);
      auto* record = dynamic_cast<EscapeTileContent_NormalHole*>(
          EscapeDataManager::Instance()->MapData().FindContent(id));
      // The null checks must come first, because the map also holds views that are not holes and
      // the predicate takes the record by reference.
      if (hole != nullptr && record != nullptr && wanted(*record)) {
        record_ = record;
        return hole;
      }
    }
    return nullptr;
  }

  EscapeTileContent_NormalHole* record_ = nullptr;
};

std::size_t CountCalls(const platform::ParticleSystem& particles, platform::ParticleSystem::Call::Kind kind) {
  return static_cast<std::size_t>(std::count_if(particles.Calls().begin(), particles.Calls().end(),
                                                [kind](const auto& call) { return call.kind == kind; }));
}

TEST(EscapeHoleViewTest, TenMenRunningInStartTheInhaleOnceAndStopItOnceAfterTheLastArrival) {
  HoleScene holes;
  EscapeNormalHoleMono* hole = holes.Find([](const EscapeTileContent_NormalHole&) { return true; });
  ASSERT_NE(hole, nullptr);
  SingleHoleMono* model = hole->HoleModel();
  ASSERT_NE(model, nullptr);
  ASSERT_NE(model->_inhaleEffect, nullptr);
  const int id = hole->GetContentId();
  IEscapeTileContentData& man = holes.Record();
  // Every man is announced twice, once for this hole and once for a hole id 1000 higher. The
  // second must be ignored, so the count is 10 and not 20.
  for (int i = 0; i < 10; ++i) {
    hole->OnHoleCollectManAnimStart(100 + i, id, 1, man);
    hole->OnHoleCollectManAnimStart(100 + i, id + 1000, 1, man);
  }
  EXPECT_EQ(hole->RunningToThisManCount(), 10);
  for (int i = 0; i < 10; ++i) {
    hole->OnHoleCollectManAnimEnd(100 + i, id, 1, man);
    // The inhale must outlast this half second after the tenth arrival too, so the stop has to be
    // delayed rather than immediate.
    holes.StepFor(0.5);
    EXPECT_TRUE(model->IsInhaling()) << "after arrival " << i;
  }
  holes.StepFor(SingleHoleMono::kInhaleStopDelay);
  EXPECT_FALSE(model->IsInhaling());
  EXPECT_FALSE(model->_inhaleEffect->GetGameObject().ActiveSelf());
  // Exactly one Play for ten starts shows that later men join the running effect instead of
  // restarting it.
  EXPECT_EQ(CountCalls(*model->_inhaleEffect, platform::ParticleSystem::Call::Kind::Play), 1u);
}

TEST(EscapeHoleViewTest, ATapPulsesTheHoleUpAndBackAndASecondTapRestartsIt) {
  HoleScene holes;
  EscapeNormalHoleMono* hole = holes.Find([](const EscapeTileContent_NormalHole&) { return true; });
  ASSERT_NE(hole, nullptr);
  hole->PlayClickEff();
  // One duration covers the upward half of the pulse, so the scale is read at its peak; the extra
  // frame absorbs the rounding to whole frames.
  holes.StepFor(EscapeNormalHoleMono::kClickDuration + kFrame);
  EXPECT_NEAR(hole->GetTransform().LocalScale().x, EscapeNormalHoleMono::kClickScale, 0.01);
  // The second tap lands while the hole is still enlarged. Had the new pulse taken that size as
  // its base, the hole would not come back to exactly 1.
  hole->PlayClickEff();
  holes.StepFor(2 * EscapeNormalHoleMono::kClickDuration + 2 * kFrame);
  EXPECT_DOUBLE_EQ(hole->GetTransform().LocalScale().x, 1.0);
}

TEST(EscapeHoleViewTest, IceCracksInStagesByItsRatiosAndMeltedIceGoesOffLater) {
  // The ratios are shared by the whole process, so the old ones are kept here and put back after
  // the last case.
  const std::vector<float> saved = common_const::IceCubeRatio;
  common_const::IceCubeRatio = {0.6f, 0.3f};
  struct Case {
    std::vector<int> decreases;
    std::vector<std::string> states;
  };
  // With 10 to start, taking 4, 3 and 3 leaves 6, 3 and 0. The shares 0.6 and 0.3 sit exactly on
  // the ratios and must already change the state. Taking 10 at once skips the middle states, and 8
  // left (0.8) stays in the first.
  const std::vector<Case> cases = {
      {{4, 3, 3}, {"EscapeHoleIce_a", "EscapeHoleIce_b", "EscapeHoleIce_c", "EscapeHoleIce_disappear"}},
      {{10}, {"EscapeHoleIce_a", "EscapeHoleIce_disappear"}},
      {{1, 1}, {"EscapeHoleIce_a"}},
  };
  for (const Case& c : cases) {
    HoleScene holes;
    EscapeNormalHoleMono* hole = holes.Find([](const EscapeTileContent_NormalHole&) { return true; });
    ASSERT_NE(hole, nullptr);
    EscapeHoleIceMono* ice = hole->_iceMono;
    ASSERT_NE(ice, nullptr);
    ice->Init(10);
    int left = 10;
    for (const int n : c.decreases) {
      left = ice->DecreaseScore(n, common_const::IceCubeRatio);
    }
    std::vector<std::string> played;
    for (const auto& call : ice->_spiderNetAni->Calls()) {
      played.push_back(call.state);
    }
    EXPECT_EQ(played, c.states);
    // Even fully melted ice is still active at this moment; it goes off only after the delay,
    // which leaves its last animation time to show.
    EXPECT_TRUE(ice->GetGameObject().ActiveSelf());
    holes.StepFor(EscapeHoleIceMono::kDisappearDelay + kFrame);
    EXPECT_EQ(ice->GetGameObject().ActiveSelf(), left > 0);
  }
  common_const::IceCubeRatio = saved;
}

TEST(EscapeHoleViewTest, IceOnAHoleWithoutAStartCountDoesNotDivideByZero) {
  HoleScene holes;
  EscapeNormalHoleMono* hole = holes.Find([](const EscapeTileContent_NormalHole&) { return true; });
  ASSERT_NE(hole, nullptr);
  hole->_iceMono->Init(0);
  // A start count of 0 gives no share to compute. The score must stay at 0 instead of falling to
  // -1, and the stage must still come out as 3.
  EXPECT_EQ(hole->_iceMono->DecreaseScore(1, {0.6f, 0.3f}), 0);
  EXPECT_EQ(hole->_iceMono->Stage(), 3);
}

TEST(EscapeHoleViewTest, TheHourglassIdlesStepsWarnsAndBreaksAsTheBombCountsDown) {
  HoleScene holes;
  EscapeNormalHoleMono* hole = holes.FindOnEveryKindLevel(
      [](const EscapeTileContent_NormalHole& h) { return h.IsBombLimit() && h.RemainBombLimitCount() >= 5; });
  ASSERT_NE(hole, nullptr);
  platform::SkeletonAnimation& glass = *hole->_hourGlassSkeleton;
  EscapeTileContent_NormalHole& record = holes.Record();
  // Brings the remaining count to exactly 5 whatever the level set. The later additions take it to
  // 4, 3 and 0, and the expected animations follow those values.
  record.AddValidStep(record.RemainBombLimitCount() - 5);
  hole->UpdateBombLimitUI(true, true);
  EXPECT_EQ(glass.CurrentAnimation(0), "idle");
  record.AddValidStep(1);
  hole->UpdateBombLimitUI(false, true);
  EXPECT_EQ(glass.CurrentAnimation(0), "steps");
  // The step animation plays once, and a second is enough for it to fall back to idle.
  holes.StepFor(1.0);
  EXPECT_EQ(glass.CurrentAnimation(0), "idle");
  record.AddValidStep(1);
  hole->UpdateBombLimitUI(false, true);
  EXPECT_EQ(glass.CurrentAnimation(0), "warn");
  record.AddValidStep(3);
  hole->UpdateBombLimitUI(false, true);
  EXPECT_EQ(glass.CurrentAnimation(0), "broken");
  EXPECT_DOUBLE_EQ(glass.TimeScale(), 0.5);
  EXPECT_TRUE(hole->_bombSandEffect->IsPlaying());
  // The same empty count, now refreshed with the first argument true, hides the whole bomb display
  // instead of playing the break.
  hole->UpdateBombLimitUI(true, true);
  EXPECT_FALSE(hole->_bombLimitObj->ActiveSelf());
}

TEST(EscapeHoleViewTest, TheUsedUpSecondLayerGivesWayToTheFirstAndTheHoleStaysOpenToLaterLocks) {
  HoleScene holes;
  EscapeNormalHoleMono* hole = holes.Find([](const EscapeTileContent_NormalHole& h) {
    // IsSecondLayerActive reports through these two arguments; the predicate needs only its
    // result.
    int color = 0;
    int need = 0;
    return !h.IsSecondLayerActive(color, need) && !h.IsIceLimit();
  });
  ASSERT_NE(hole, nullptr);
  // The old model is destroyed during the test, so it is watched through a weak handle; a plain
  // pointer could not tell whether it is still alive.
  const platform::WeakHandle<SingleHoleMono> old_model(hole->HoleModel());
  hole->PlaySecondLayerHoleHidden();
  EXPECT_FALSE(hole->ClickEnable());
  // The replacement is in place as soon as the call returns, before any frame, while taps stay
  // closed until the change is over.
  SingleHoleMono* shown = hole->HoleModel();
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown, old_model.Get());
  holes.StepFor(SingleHoleMono::kShrinkDuration + 3 * kFrame);
  EXPECT_FALSE(old_model.IsAlive());
  EXPECT_DOUBLE_EQ(shown->GetTransform().LocalScale().x, 1.0);
  EXPECT_TRUE(hole->ClickEnable());
  // A lock and its release under the same key, made after the change, must leave the hole open
  // again.
  hole->SetClickEnable(false, "propguide");
  hole->SetClickEnable(true, "propguide");
  EXPECT_TRUE(hole->ClickEnable());
}

TEST(EscapeHoleViewTest, ASecondLayerHoleShowsItsFirstLayerAsACornerFlagThatTakesTheCentreWhenTheLayerGoes) {
  HoleScene holes;
  EscapeNormalHoleMono* hole = holes.FindOnEveryKindLevel([](const EscapeTileContent_NormalHole& h) {
    int color = 0;
    int need = 0;
    return h.IsSecondLayerActive(color, need) && !h.IsIceLimit() && !h.IsLocked();
  });
  ASSERT_NE(hole, nullptr);
  SingleHoleMono* flag = hole->CornerFlag();
  ASSERT_NE(flag, nullptr);
  const platform::Transform& corner = hole->_secondHoleCornerPos->GetTransform();
  EXPECT_NEAR(flag->GetTransform().LocalPosition().x, corner.LocalPosition().x, 1e-9);
  EXPECT_NEAR(flag->GetTransform().LocalScale().x, corner.LocalScale().x, 1e-9);
  const platform::WeakHandle<SingleHoleMono> second_layer(hole->HoleModel());

  auto& record = dynamic_cast<EscapeTileContent_NormalHole&>(
      *EscapeDataManager::Instance()->MapData().FindContent(hole->GetContentId()));
  // The model gives up its second layer before the view is told, so the view finds the first layer
  // as the current one.
  record.DestroySecondLayerWithLimitOver();
  hole->PlaySecondLayerHoleHidden();
  struct Mark {
    double At;
    double FlagScale;
    bool Clickable;
    // Negative: between 0 and 1.
    double LabelAlpha;
  };
  // Times count from the call. At 0 no frame is stepped, so the flag still has its corner size and
  // the label is invisible. Once the move is over the hole takes taps although the label is only
  // partly faded in; one fade later it is opaque.
  const std::vector<Mark> marks = {
      {0, corner.LocalScale().x, false, 0},
      {EscapeNormalHoleMono::kCornerFlagMove + 2 * kFrame, 1, true, -1},
      {EscapeNormalHoleMono::kCornerFlagMove + EscapeNormalHoleMono::kLabelFadeDuration + 3 * kFrame, 1, true,
       1},
  };
  double now = 0;
  for (const Mark& mark : marks) {
    SCOPED_TRACE(mark.At);
    // Steps only the difference from the previous mark, because the scene keeps running between
    // marks.
    holes.StepFor(mark.At - now);
    now = mark.At;
    EXPECT_NEAR(flag->GetTransform().LocalScale().x, mark.FlagScale, 1e-6);
    EXPECT_EQ(hole->ClickEnable(), mark.Clickable);
    const double alpha = hole->_limitText->GetColor().a;
    if (mark.LabelAlpha >= 0) {
      EXPECT_NEAR(alpha, mark.LabelAlpha, 1e-6);
    } else {
      EXPECT_GT(alpha, 0);
      EXPECT_LT(alpha, 1);
    }
  }
  // The flag itself becomes the hole's model: the same object is moved under the goal position and
  // the corner slot is emptied, with no new model built.
  EXPECT_EQ(hole->HoleModel(), flag);
  EXPECT_EQ(hole->CornerFlag(), nullptr);
  EXPECT_EQ(flag->GetGameObject().Parent(), hole->_goalModelPos);
  EXPECT_NEAR(flag->GetTransform().LocalPosition().x, 0, 1e-6);
  EXPECT_FALSE(second_layer.IsAlive()) << "the second layer shrank away";
}

TEST(EscapeHoleViewTest, AUsedUpHoleShrinksAwayOnlyOnceTheMapReleasesIt) {
  HoleScene holes;
  EscapeNormalHoleMono* hole = holes.Find([](const EscapeTileContent_NormalHole&) { return true; });
  ASSERT_NE(hole, nullptr);
  hole->PlayLimitOverHidden();
  EXPECT_FALSE(hole->ClickEnable());
  // Half a second passes without a release, and the closed hole must still be on the board.
  holes.StepFor(0.5);
  EXPECT_TRUE(hole->GetGameObject().ActiveSelf());
  holes.scene.Map().ReleaseContent(hole->GetContentId());
  holes.StepFor(EscapeNormalHoleMono::kLimitOverDuration + 2 * kFrame);
  // The view is still read here, so the release must switch it off without destroying it by this
  // time.
  EXPECT_FALSE(hole->GetGameObject().ActiveSelf());
}

// The remaining count stands on the drawn hole, in glyphs tall enough to read on the reference screen.
TEST(EscapeHoleViewTest, TheRemainingCountIsDrawnReadablyOverItsHole) {
  HoleScene holes;
  EscapeNormalHoleMono* hole = holes.Find([](const EscapeTileContent_NormalHole& h) {
    int color = 0;
    int need = 0;
    return h.IsLimit() && !h.IsSecondLayerActive(color, need) && !h.IsBombLimit();
  });
  ASSERT_NE(hole, nullptr);
  holes.StepFor(kFrame);
  const std::string count = std::to_string(holes.Record().RemainLimitCount());
  const platform::DrawList drawn =
      platform::DrawListBuilder::Build(holes.scene.Engine(), holes.scene.Preview().MainCamera());
  std::optional<platform::Rect> ring;
  const platform::ShapeRenderer* shape = hole->MainShape();
  ASSERT_NE(shape, nullptr);
  for (const platform::DrawCommand& command : drawn.commands) {
    const auto* draw = std::get_if<platform::ShapeDraw>(&command);
    // The ring is recognised by shape kind and colour. If several commands match, the last one
    // drawn is kept.
    if (draw != nullptr && draw->kind == shape->Kind() && draw->color == shape->GetColor()) {
      ring = Bounds(draw->outline);
    }
  }
  ASSERT_TRUE(ring.has_value());
  const platform::TextDraw* label = nullptr;
  for (const platform::DrawCommand& command : drawn.commands) {
    const auto* text = std::get_if<platform::TextDraw>(&command);
    // The same number may stand elsewhere on the screen, so the text must match and its centre
    // must also lie within the ring.
    if (text != nullptr && Glyphs(*text) == count && ring->Contains(Centre(*text))) {
      label = text;
    }
  }
  ASSERT_NE(label, nullptr) << "no label " << count << " over the hole";
  // There is a first glyph, because the label's text equals a number and a number has at least one
  // digit.
  const platform::GlyphDraw& glyph = label->glyphs.front();
  // The first glyph must be at least 15% as tall as the ring: for a ring 100 high, 15 or more.
  EXPECT_GE(glyph.corners[1].y - glyph.corners[0].y, 0.15 * ring->height);
}

}  // namespace
}  // namespace escape::test
