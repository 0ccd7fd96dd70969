#pragma once

#include <functional>

namespace escape {

// The screens the home page opens that other parts of the game build. Each defaults to a log line until the
// app hands over the real one.
class HomeScreenSeams {
 public:
  // StaminaBuyUI.Create outside a level: on_got_stamina (may be empty) runs when the player got stamina
  // there.
  using StaminaBuy = std::function<void(std::function<void()> on_got_stamina)>;

  static void SetStaminaBuy(StaminaBuy open) { StaminaBuyRef() = std::move(open); }
  static void OpenStaminaBuy(std::function<void()> on_got_stamina);

 private:
  static StaminaBuy& StaminaBuyRef();
};

}  // namespace escape
