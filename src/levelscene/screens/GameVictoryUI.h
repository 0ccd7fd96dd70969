#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/ui/DialogBase.h"
#include "platform/task/Task.h"
#include "puzzle/seam/LevelSuccInfo.h"

namespace platform {
class Image;
class Label;
class ParticleSystem;
class Transform;
}  // namespace platform

namespace escape {

class CustomButton;
struct EndScreenContext;

// The won level's dialog: the coin reward, doubled once by a rewarded ad, the progress toward the next game
// feature, then the coin flight, the interstitial and the next level or home. The coins are paid once,
// whatever is tapped and however often an ad answers.
class GameVictoryUI final : public DialogBase {
 public:
  static constexpr const char* kTemplate = "EscapeUI/GameVictoryUI";
  static constexpr int kLayer = 140;
  static constexpr float kProgressSeconds = 0.8f;
  static constexpr double kAfterCoinsSeconds = 0.7;

  // The feature whose unlock the won level walks toward; first and end are unlock levels.
  struct FeatureProgress {
    int Feature = 1;
    int First = 0;
    int End = 0;
    int LastBufLevel = 0;
  };

  static GameVictoryUI* Create(const LevelSuccInfo& info, EndScreenContext& context);
  static FeatureProgress GetFeatureProgress(int won_level);
  // The bar's start and target, 0 to 1; both 1 once every feature is unlocked.
  static std::pair<double, double> ProgressRange(const FeatureProgress& progress, int won_level);

  void Init(const LevelSuccInfo& info);
  void OnClickReceiveButton();
  void OnClickReceiveByAdButton();

  bool IsAdDoubleReward() const { return _isAdDoubleReward; }
  bool ExitWillBackHome() const { return _exitWillBackHome; }

  CustomButton* receiveBtn = nullptr;
  CustomButton* receiveByAdBtn = nullptr;
  std::vector<std::string> bufSprites;
  std::vector<std::string> bufMaskImg;
  platform::Image* bufProgressImg = nullptr;
  platform::Image* bufBgImg = nullptr;
  platform::Image* featureIcon = nullptr;
  platform::Label* bufProgressText = nullptr;
  platform::Label* bufFeatureNameText = nullptr;
  platform::Label* rewardValueText = nullptr;
  platform::ParticleSystem* burstParticle = nullptr;
  platform::Transform* _coinIcon = nullptr;
  platform::Label* _coinText = nullptr;

 protected:
  void OnDestroy() override;

 private:
  void ShowFeatureProgress(const FeatureProgress& progress, int won_level);
  void SetProgress(double value);
  void CloseWithCoinGet(int count, const CustomButton* from);
  platform::Task AfterCoinsLanded();
  void OnInterstitialResult(const std::string& result);
  bool IsPaid() const { return is_paid_; }

  EndScreenContext* context_ = nullptr;
  LevelSuccInfo _succInfo;
  bool _isAdDoubleReward = false;
  int _lastBufLevel = 0;
  bool _exitWillBackHome = false;
  bool _isInterPlaySucc = false;
  bool is_ad_pending_ = false;
  bool is_paid_ = false;
};

}  // namespace escape
