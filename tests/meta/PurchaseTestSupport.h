#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/IPurchaseFeedback.h"

namespace escape::testing {

// The shipped store's bundle of 1000 coins and one of each prop: four bag changes per grant.
constexpr int kBundle = 1101;

// Writes what the player would see into a journal: "open", "close", "message: ...".
class RecordingFeedback final : public IPurchaseFeedback {
 public:
  void OpenWaiting() override { journal.push_back("open"); }
  void CloseWaiting() override { journal.push_back("close"); }
  void ShowMessage(std::string_view message) override {
    journal.push_back("message: " + std::string(message));
  }

  std::vector<std::string> journal;
};

}  // namespace escape::testing
