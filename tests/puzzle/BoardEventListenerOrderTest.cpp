/*
 * Pins the order in which a sample level's rule services hear hole and tile content events. The
 * test builds a level, takes the services out of two of its listener lists and compares their
 * addresses with those of the services the rules object hands out. It then releases the rules and
 * expects no service to be left in either list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RuleLevel.h"
#include "puzzle/services/EscapeBombService.h"
#include "puzzle/services/EscapeHoleIceService.h"
#include "puzzle/services/EscapeHoleLockService.h"
#include "puzzle/services/EscapeManWoodService.h"
#include "puzzle/services/EscapeMapEntranceService.h"
#include "puzzle/services/EscapeMultiManService.h"
#include "puzzle/services/EscapeUpDownBarrierService.h"
#include "puzzle/services/HiddenManService.h"

namespace escape::test {
namespace {

using Service = EscapeService::ISubService;

// The services among the list's listeners, in list order.
template <typename Listener>
std::vector<const Service*> ServicesIn(const RemoveOnCopyList<Listener>& list) {
  std::vector<const Service*> services;
  list.ForEach([&services](Listener& listener) {
    // The cast gives null for a listener that is not a sub-service, so such listeners are skipped
    // and do not disturb the comparison.
    if (const auto* service = dynamic_cast<const Service*>(&listener)) {
      services.push_back(service);
    }
  });
  return services;
}

TEST(BoardEventListenerOrderTest, TheServicesListenInTheContainersOrder) {
  RuleLevel level(RuleLevel::SampleLevel(11), ProcessEndMode::NextStep);
  EscapeService& rules = level.Rules();
  EscapeDataManager_Listeners& listeners = level.Data().Listener();

  EXPECT_EQ(ServicesIn(listeners.HoleListeners),
            (std::vector<const Service*>{&rules.HiddenMan(), &rules.HoleLock(), &rules.Bomb(),
                                         &rules.HoleIce(), &rules.ManWood()}));
  EXPECT_EQ(ServicesIn(listeners.MapTileContentChangeListeners),
            (std::vector<const Service*>{&rules.HiddenMan(), &rules.MapEntrance(), &rules.UpDownBarrier(),
                                         &rules.MultiMan(), &rules.ManWood()}));

  // Has to come last: it takes the services out of both lists, and the order checks need them
  // registered.
  rules.Release();
  EXPECT_TRUE(ServicesIn(listeners.HoleListeners).empty());
  EXPECT_TRUE(ServicesIn(listeners.MapTileContentChangeListeners).empty());
}

}  // namespace
}  // namespace escape::test
