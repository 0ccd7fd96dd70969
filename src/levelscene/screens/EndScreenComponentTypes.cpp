/*
 * Ties the end screens' component classes to the type and field names by which templates refer to
 * them. One call to Register describes the classes to the given registry, pairing each name with a
 * pointer to the member it fills. Dialogs first pass through the shared DialogFields helper and
 * then add their own fields, while the two banner parts of the fail screen are registered
 * directly. Registration has to come before a template that uses these names is instantiated.
 */
#include "levelscene/screens/EndScreenComponentTypes.h"

#include "framework/CustomButton.h"
#include "framework/ui/ScreenComponentTypes.h"
#include "levelscene/screens/GameFailUI.h"
#include "levelscene/screens/GameFailUI_BannerArrow.h"
#include "levelscene/screens/GameFailUI_BannerTile.h"
#include "levelscene/screens/GameRetryFromFailUI.h"
#include "levelscene/screens/GameRetryUI.h"
#include "levelscene/screens/GameSettingInGame.h"
#include "levelscene/screens/GameShopUI.h"
#include "levelscene/screens/GameVictoryUI.h"
#include "levelscene/screens/StaminaBuyUI.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/recorders/VideoPlayer.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace escape {

void EndScreenComponentTypes::Register(platform::ComponentRegistry& registry) {
  // Each dialog's registration is kept in a local and handed to DialogFields, whose result
  // continues the chain with the screen's own fields. The compiler checks the member pointers but
  // not the strings, so renaming a member leaves its string as it was, and a changed string has to
  // be changed in the templates too.
  auto fail = registry.Register<GameFailUI>("GameFailUI");
  ScreenComponentTypes::DialogFields(fail)
      .Reference("closeBtn", &GameFailUI::closeBtn)
      .Reference("continueBtn", &GameFailUI::continueBtn)
      .Reference("rewardAdBtn", &GameFailUI::rewardAdBtn)
      .Reference("continueValueText", &GameFailUI::continueValueText)
      .Reference("boardBtnEventTrigger", &GameFailUI::boardBtnEventTrigger)
      .Reference("title", &GameFailUI::title)
      .Reference("title2", &GameFailUI::title2)
      .Reference("packText", &GameFailUI::packText)
      .Reference("videoPlayer", &GameFailUI::videoPlayer)
      .Reference("_failBannerTitle", &GameFailUI::_failBannerTitle)
      .Reference("_failBannerArrow", &GameFailUI::_failBannerArrow);
  // The arrow and the tile are parts of a screen and not dialogs, so they skip DialogFields and
  // list just their own fields.
  registry.Register<GameFailUI_BannerArrow>("GameFailUI_BannerArrow")
      .Reference("leftBtn", &GameFailUI_BannerArrow::leftBtn)
      .Reference("rightBtn", &GameFailUI_BannerArrow::rightBtn);
  registry.Register<GameFailUI_BannerTile>("GameFailUI_BannerTile")
      .Reference("titleText", &GameFailUI_BannerTile::titleText)
      .Reference("saleFlag", &GameFailUI_BannerTile::saleFlag);
  // Separate from GameRetryUI below although both have a closeButton and a retryButton: this one
  // also fills a level text, and each needs its own type name.
  auto retry_from_fail = registry.Register<GameRetryFromFailUI>("GameRetryFromFailUI");
  ScreenComponentTypes::DialogFields(retry_from_fail)
      .Reference("closeButton", &GameRetryFromFailUI::closeButton)
      .Reference("retryButton", &GameRetryFromFailUI::retryButton)
      .Reference("levelText", &GameRetryFromFailUI::levelText);
  // The button fields are spelled out here, as in closeButton, while the fail and victory screens
  // shorten them to Btn. A name copied from one screen to another therefore needs its spelling
  // checked.
  auto setting = registry.Register<GameSettingInGame>("GameSettingInGame");
  ScreenComponentTypes::DialogFields(setting)
      .Reference("closeButton", &GameSettingInGame::closeButton)
      .Reference("homeButton", &GameSettingInGame::homeButton)
      .Reference("restartButton", &GameSettingInGame::restartButton);
  auto retry = registry.Register<GameRetryUI>("GameRetryUI");
  ScreenComponentTypes::DialogFields(retry)
      .Reference("closeButton", &GameRetryUI::closeButton)
      .Reference("retryButton", &GameRetryUI::retryButton);
  auto stamina = registry.Register<StaminaBuyUI>("StaminaBuyUI");
  ScreenComponentTypes::DialogFields(stamina)
      .Reference("closeButton", &StaminaBuyUI::closeButton)
      .Reference("getByAdButton", &StaminaBuyUI::getByAdButton)
      .Reference("getByCoinButton", &StaminaBuyUI::getByCoinButton)
      .Reference("coinValue", &StaminaBuyUI::coinValue)
      .Reference("timeValue", &StaminaBuyUI::timeValue);
  // Just the frame of the shop is bound here. Its store page is put in at run time through
  // EndScreenContext::OpenStorePage, and the shop stays empty without it.
  auto shop = registry.Register<GameShopUI>("GameShopUI");
  ScreenComponentTypes::DialogFields(shop)
      .Reference("closeButton", &GameShopUI::closeButton)
      .Reference("_storePanel", &GameShopUI::_storePanel);
  // bufSprites and bufMaskImg are bound with Value and the other fields with Reference, so a new
  // field needs the call that fits its member's type. The leading underscore of _coinIcon and
  // _coinText is part of the name.
  auto victory = registry.Register<GameVictoryUI>("GameVictoryUI");
  ScreenComponentTypes::DialogFields(victory)
      .Reference("receiveBtn", &GameVictoryUI::receiveBtn)
      .Reference("receiveByAdBtn", &GameVictoryUI::receiveByAdBtn)
      .Value("bufSprites", &GameVictoryUI::bufSprites)
      .Value("bufMaskImg", &GameVictoryUI::bufMaskImg)
      .Reference("bufProgressImg", &GameVictoryUI::bufProgressImg)
      .Reference("bufBgImg", &GameVictoryUI::bufBgImg)
      .Reference("featureIcon", &GameVictoryUI::featureIcon)
      .Reference("bufProgressText", &GameVictoryUI::bufProgressText)
      .Reference("bufFeatureNameText", &GameVictoryUI::bufFeatureNameText)
      .Reference("rewardValueText", &GameVictoryUI::rewardValueText)
      .Reference("burstParticle", &GameVictoryUI::burstParticle)
      .Reference("_coinIcon", &GameVictoryUI::_coinIcon)
      .Reference("_coinText", &GameVictoryUI::_coinText);
}

}  // namespace escape
