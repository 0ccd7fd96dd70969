/*
 * Flies a single man from a carrier point to a seat, a goal box or the dead pool, and checks his
 * scale, position and timing along the way. SetUp loads the first level and picks a man and a box;
 * the tests start a flight on the man with the context from Flights(), then step the scene by hand
 * or through RunOut. The flights have random parts, so most checks are ranges with a frame or a
 * small distance of tolerance. The same man is flown again and again within a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LevelSceneFixture.h"
#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/views/EscapeComponentFactory.h"
#include "levelscene/views/EscapeGoalGroupMono.h"
#include "levelscene/views/EscapeGoalItemMono.h"
#include "levelscene/views/EscapeGoalMono.h"
#include "levelscene/views/EscapeManFlightContext.h"
#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/GoalInnerBox.h"
#include "platform/core/GameObject.h"
#include "platform/core/RandomSource.h"
#include "platform/tween/Sequence.h"

namespace escape::test {
namespace {

// One man of a sample level flown by hand from a carrier hovering over the board.
class ManFlightsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.Preview().ShowSampleLevel(1));
    scene_.Step();
    for (const auto& [id, view] : scene_.Map().ContendDict()) {
      // The null test keeps the first man found; later ones in the dictionary do not replace him.
      if (auto* man = dynamic_cast<EscapeManMono*>(view); man != nullptr && man_ == nullptr) {
        man_ = man;
        man_id_ = id;
      }
    }
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests may use
    // man_ without checking it.
    ASSERT_NE(man_, nullptr);
    // Takes the front box of the first lane, which must not be empty at the start of the level.
    box_ = scene_.Controller().World()->Goal->GetGroup(0)->Items().front();
  }

  EscapeManFlightContext Flights() {
    return {scene_.Tweens(), random_, scene_.Preview().Factory().Loader().JumpParam(), &scene_.Map(), 1.0};
  }
  platform::Transform& Man() { return man_->GetTransform(); }
  // Steps until the flight has ended; the seconds it took.
  double RunOut(const std::shared_ptr<platform::Sequence>& flight) {
    double t = 0;
    // The 5 s limit keeps a flight that never ends from hanging the test; the time returned then
    // exceeds the allowed maximum.
    while (flight->IsActive() && t < 5) {
      scene_.Step(kFrame);
      t += kFrame;
    }
    return t;
  }

  LevelSceneFixture scene_;
  // A fixed seed makes the random waits and landing points the same on every run.
  platform::RandomSource random_{7};
  EscapeManMono* man_ = nullptr;
  int man_id_ = 0;
  EscapeGoalItemMono* box_ = nullptr;
  const platform::Vector3 carrier_{0, 3, 0};
};

// Distance on the board plane; height is left out, so a man above or below the point still counts
// as there.
double Horizontal(platform::Vector3 a, platform::Vector3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

struct CarrierFlight {
  const char* Name;
  double MinTotal;
  double MaxTotal;
  // How far from the destination he may land.
  double Landing;
  std::function<std::shared_ptr<platform::Sequence>(EscapeManMono&, const EscapeManFlightContext&,
                                                    platform::Vector3 from, platform::Vector3 to)>
      Start;
};

TEST_F(ManFlightsTest, CarrierFlightsLeaveTinyGrowToThreeQuartersAndLandInTheirTime) {
  const std::vector<CarrierFlight> flights = {
      {"seat", 0.55, 0.75, 1e-6,
       [](EscapeManMono& man, const EscapeManFlightContext& c, platform::Vector3 from, platform::Vector3 to) {
         // The seat is passed as a function, so the flight can ask for it again while under way;
         // the goal flight below takes a fixed point.
         return man.PlayFromUfoToStation(c, from, [to] { return to; });
       }},
      {"goal", 0.7, 0.9, 0.6 * std::sqrt(2.0) + 1e-6,
       [](EscapeManMono& man, const EscapeManFlightContext& c, platform::Vector3 from, platform::Vector3 to) {
         return man.PlayFromUfoToGoal(c, from, to);
       }},
  };
  const platform::Vector3 seat{1.5, 0.5, -2};
  for (const CarrierFlight& flight : flights) {
    // Several rounds draw different random waits and landing points against the same limits.
    for (int round = 0; round < 5; ++round) {
      SCOPED_TRACE(std::string(flight.Name) + " round " + std::to_string(round));
      std::shared_ptr<platform::Sequence> move = flight.Start(*man_, Flights(), carrier_, seat);
      // He may start up to 0.2 off on x and on z, so the farthest corner is the root of 0.04 +
      // 0.04, about 0.28 away.
      EXPECT_LE(Horizontal(Man().Position(), carrier_), std::sqrt(0.08) + 1e-6)
          << "within 0.2 of the carrier";
      EXPECT_NEAR(Man().LocalScale().x, 0.01, 1e-9);
      scene_.Step(0.3 + kFrame);
      EXPECT_GE(Man().LocalScale().x, 0.4 - 1e-9) << "he shows once his wait of up to 0.3 s is over";
      // Adds the long first step to the frames RunOut counts. As time is counted in whole steps,
      // the limits below give way by one frame.
      const double total = 0.3 + kFrame + RunOut(move);
      EXPECT_GE(total, flight.MinTotal - kFrame);
      EXPECT_LE(total, flight.MaxTotal + kFrame);
      EXPECT_NEAR(Man().LocalScale().x, 0.75, 1e-6);
      // The seat flight must land on its point. The goal flight may be 0.6 off on both axes, which
      // is about 0.85 on the diagonal.
      EXPECT_LE(Horizontal(Man().Position(), seat), flight.Landing);
    }
  }
}

TEST_F(ManFlightsTest, AManWhoseSeatMovedSidewaysSnapsToItAtTheEnd) {
  platform::Vector3 seat{1.5, 0.5, -2};
  // The lambda holds seat by reference, so the shift made below in mid-flight is visible to the
  // flight.
  const auto move = man_->PlayFromUfoToStation(Flights(), carrier_, [&seat] { return seat; });
  scene_.Step(0.2);
  seat.x += 0.5;
  RunOut(move);
  // He must end at x = 2.0, the shifted seat, and not at the 1.5 that held when he set off.
  EXPECT_NEAR(Man().Position().x, seat.x, 1e-6);
  EXPECT_NEAR(Man().Position().z, seat.z, 1e-6);
}

TEST_F(ManFlightsTest, TheDeadPoolThrowFollowsItsTimeline) {
  const platform::Vector3 dead{2, 0, -3};
  const auto move = man_->PlayFromUfoToDead(Flights(), carrier_, dead);
  EXPECT_FLOAT_EQ(move->Duration(), 1.5f);
  struct Mark {
    double At;
    double Scale;
    // Negative: not checked.
    double Height;
  };
  // The drop to (dead x, 0.3, dead z - 0.4) ends at 0.7 s, the growth at 0.4 s; the roll from 0.8 s stays at
  // 0.3.
  const std::vector<Mark> marks = {
      {0, 0.1, carrier_.y - 0.2}, {0.45, 0.75, -1}, {0.75, 0.75, 0.3}, {1.52, 0.75, 0.3}};
  double now = 0;
  for (const Mark& mark : marks) {
    SCOPED_TRACE(mark.At);
    // Half a frame of slack stops rounding from adding a step: the mark at 0.45 s is reached after
    // 27 frames. The mark at 0 takes no step and so checks the starting pose.
    while (now + kFrame / 2 < mark.At) {
      scene_.Step(kFrame);
      now += kFrame;
    }
    EXPECT_NEAR(Man().LocalScale().x, mark.Scale, 1e-6);
    // At 0.45 s he is still falling, so that mark carries -1 and its height is skipped.
    if (mark.Height >= 0) {
      EXPECT_NEAR(Man().Position().y, mark.Height, 1e-6);
    }
  }
  RunOut(move);
  // The roll lands at most 0.72² away from the pool's point.
  EXPECT_LE(Horizontal(Man().Position(), dead + platform::Vector3{0, 0, -0.4}), 0.72 * 0.72 * std::sqrt(2.0));
}

TEST_F(ManFlightsTest, AStationToGoalFlightWaitsForTheSeatFlightAndLandsInTheBox) {
  const std::size_t before = box_->ReceivedManCount();
  // The man is given to his box before the flight starts; the arrival is then counted on that same
  // box.
  man_->AttachToGoal(*box_);
  const auto seat_flight = man_->PlayFromUfoToStation(Flights(), carrier_, [] {
    return platform::Vector3{1, 0.5, -2};
  });
  scene_.Step(0.1);
  // Read after 0.1 s of flight, because the flight to the goal has to wait for just what is left.
  const float seat_left = seat_flight->Remaining();
  const auto to_goal = man_->PlayStationToGoal(Flights(), box_->GetEnterPosition());
  // Waits out the seat, then 0.05 to 0.15 s, 0.1 s and the 0.5 s path.
  EXPECT_GE(to_goal->Duration(), seat_left + 0.05f + 0.1f + 0.5f - 1e-4f);
  // With 0.5 s of seat flight left, the whole would have to last between 1.15 and 1.25 s.
  EXPECT_LE(to_goal->Duration(), seat_left + 0.15f + 0.1f + 0.5f + 1e-4f);
  // Both flights run on the same clock, so the goal flight's wait passes during these steps too.
  RunOut(seat_flight);
  EXPECT_NEAR(Man().LocalScale().x, 0.75, 1e-6) << "the seat flight ran to its end";
  RunOut(to_goal);
  EXPECT_EQ(box_->ReceivedManCount(), before + 1);
  EXPECT_EQ(scene_.Map().FindContent(man_id_), nullptr) << "the map let him go";
  EXPECT_NEAR(Man().LocalScale().x, 0.7, 1e-6);
  // Inside the box he is held within its inner bounds.
  ASSERT_NE(box_->_innerBox, nullptr);
  EXPECT_EQ(man_->GetGameObject().Parent(), &box_->_innerBox->GetGameObject());
  // Puts him far outside on all three axes: above the upper bound on x and z, below the lower one
  // on y. One step must bring him back to the matching faces.
  Man().SetLocalPosition({50, -50, 50});
  scene_.Step(kFrame);
  const platform::Bounds& inside = box_->_innerBox->_bounds;
  const platform::Vector3 held = Man().LocalPosition();
  EXPECT_NEAR(held.x, inside.center.x + inside.extents.x, 1e-9);
  EXPECT_NEAR(held.y, inside.center.y - inside.extents.y, 1e-9);
  EXPECT_NEAR(held.z, inside.center.z + inside.extents.z, 1e-9);
}

}  // namespace
}  // namespace escape::test
