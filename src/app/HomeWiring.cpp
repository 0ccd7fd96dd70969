/*
 * Fills static hooks of the home code with callbacks into the end screens, the no-ads dialog and
 * the analytics. Wire installs them and Unwire replaces them with empty functions, which has to
 * happen before the captured screens or events are destroyed.
 */
#include "app/HomeWiring.h"

#include "adsanalytics/track/TrackEvent.h"
#include "framework/ui/UIManager.h"
#include "levelscene/screens/EscapeEndScreens.h"
#include "meta/giftui/GiftNoAdsDialog.h"
#include "meta/home/HomeTrack.h"
#include "meta/home/NoAdsEntrance.h"
#include "platform/core/Log.h"
#include "startup/home/HomeScreenSeams.h"

namespace escape {
namespace {

// Maps an event name to its typed analytics call. The key is passed on only for "Pop_Store_Open";
// the other known events send the value alone, and an unknown name is logged and dropped.
void SendHomeEvent(TrackEvent& events, const std::string& event, const std::string& key,
                   const std::string& value) {
  if (event == "Home_Button_Click") {
    events.Home_Button_Click(value);
  } else if (event == "Home_Icon_Click") {
    events.Home_Icon_Click(value);
  } else if (event == "Pop_Store_Open") {
    events.Pop_Store_Open(key, value);
  } else if (event == "NoAds_Open") {
    events.Ads_NoAdsOpen(value);
  } else {
    platform::Log::Warning("home: no analytics event ", event);
  }
}

}  // namespace

void HomeWiring::Wire(EscapeEndScreens& screens, TrackEvent* events) {
  HomeScreenSeams::SetStaminaBuy([&screens](std::function<void()> on_got_stamina) {
    screens.OpenStaminaBuy(std::move(on_got_stamina), false);
  });
  NoAdsEntrance::SetDialogOpener([](const std::shared_ptr<StoreData>& entry) {
    // If the node cannot be added, the opener does nothing and entry goes unused.
    if (auto* dialog = UIManager::AddNode<GiftNoAdsDialog>(GiftNoAdsDialog::kTemplatePath, 140)) {
      dialog->Init(false, entry, {});
    }
  });
  if (events != nullptr) {
    HomeTrack::SetSink([events](const std::string& event, const std::string& key, const std::string& value) {
      SendHomeEvent(*events, event, key, value);
    });
  }
}

void HomeWiring::Unwire() {
  // This hook holds a reference to the end screens, so it must not outlast them.
  HomeScreenSeams::SetStaminaBuy({});
  NoAdsEntrance::SetDialogOpener({});
  HomeTrack::SetSink({});
}

}  // namespace escape
