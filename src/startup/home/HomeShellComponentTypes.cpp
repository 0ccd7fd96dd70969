/*
 * Ties class names and field keys to C++ classes and members, so that a component can be made by
 * name and its fields filled from template data. Objects and components go through Reference;
 * numbers, flags and strings go through Value. The keys are plain strings: renaming a member
 * leaves its key unchanged, and the compiler does not notice a key that matches nothing. A member
 * that is not bound here keeps its initialiser until code sets it.
 */
#include "startup/home/HomeShellComponentTypes.h"

#include "framework/CustomButton.h"
#include "meta/home/HomeComponentTypes.h"
#include "meta/home/HomeEntranceRewardAnimation.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "startup/home/AppMainScene.h"
#include "startup/home/GameStartPanel.h"
#include "startup/home/ItemLevelNode.h"
#include "startup/home/LevelStartButton.h"
#include "startup/home/PopUpManager.h"
#include "startup/home/PropMoney.h"
#include "startup/home/PropStamina.h"
#include "startup/home/SceneMainBottomBgAdapt.h"
#include "startup/home/SceneMainContent.h"
#include "startup/home/SceneMainSideButtonBox.h"
#include "startup/home/SceneMainSideButtonChild.h"
#include "startup/settings/LanguageRoot.h"
#include "startup/settings/MusicAndVibrateRoot.h"
#include "startup/settings/SettingPanel.h"

namespace escape {

void HomeShellComponentTypes::Register(platform::ComponentRegistry& registry) {
  HomeComponentTypes::Register(registry);
  // The toggles, the current page and its index are not bound, as they are state of the running
  // shell. checkMarks is a list of objects and so a Reference, while contentTemplates is a list of
  // strings and so a Value.
  registry.Register<AppMainScene>("AppMainScene")
      .Reference("contentTrans", &AppMainScene::content_trans_)
      .Reference("bgImage", &AppMainScene::bg_image_)
      .Reference("bgImage2", &AppMainScene::bg_image2_)
      .Reference("mask", &AppMainScene::mask_)
      .Reference("tagToggleGroup", &AppMainScene::tag_toggle_group_)
      .Reference("checkMarks", &AppMainScene::check_marks_)
      .Value("contentTemplates", &AppMainScene::content_templates_);
  registry.Register<SceneMainSideButtonBox>("SceneMainSideButtonBox")
      .Reference("grid", &SceneMainSideButtonBox::grid_)
      .Value("standardScreenFixRowCount", &SceneMainSideButtonBox::standard_screen_fix_row_count_)
      .Value("longScreenFixRowCount", &SceneMainSideButtonBox::long_screen_fix_row_count_)
      .Value("extendWidth", &SceneMainSideButtonBox::extend_width_)
      .Value("originalWidth", &SceneMainSideButtonBox::original_width_)
      .Reference("arrowBtn", &SceneMainSideButtonBox::arrow_btn_)
      .Reference("selfTransform", &SceneMainSideButtonBox::self_transform_)
      .Reference("buttonsContent", &SceneMainSideButtonBox::buttons_content_)
      .Reference("bg", &SceneMainSideButtonBox::bg_)
      .Value("clickSelfBlankToClose", &SceneMainSideButtonBox::click_self_blank_to_close_);
  registry.Register<SceneMainSideButtonChild>("SceneMainSideButtonChild");
  registry.Register<SceneMainBottomBgAdapt>("SceneMainBottomBgAdapt");
  registry.Register<SceneMainContent>("SceneMainContent")
      .Reference("leftButtonBox", &SceneMainContent::left_button_box_)
      .Reference("rightButtonBox", &SceneMainContent::right_button_box_)
      .Reference("rewardAnimation", &SceneMainContent::reward_animation_);
  // The button may stay unbound: OnCreate then takes the CustomButton on its own object. levelText
  // has no such fallback, and without it no level number is drawn.
  registry.Register<LevelStartButton>("LevelStartButton")
      .Reference("button", &LevelStartButton::button_)
      .Reference("levelText", &LevelStartButton::level_text_);
  // The order in levelBtnStyles matters, since GameStartPanel::Init picks entries by index. The
  // order of the children below levelListRoot likewise decides which level each one shows.
  registry.Register<GameStartPanel>("GameStartPanel")
      .Reference("levelListRoot", &GameStartPanel::level_list_root_)
      .Reference("levelBtnStyles", &GameStartPanel::level_btn_styles_);
  // The length of sprites sets the highest icon number that nodes after the first accept: with 5
  // entries, icons 1 to 5 are drawn and icon 6 is logged and hidden.
  registry.Register<ItemLevelNode>("ItemLevelNode")
      .Value("sprites", &ItemLevelNode::sprites_)
      .Reference("skeleton", &ItemLevelNode::skeleton_)
      .Reference("icon", &ItemLevelNode::icon_)
      .Reference("levelText", &ItemLevelNode::level_text_)
      .Reference("hardIcon", &ItemLevelNode::hard_icon_)
      .Reference("superHardIcon", &ItemLevelNode::super_hard_icon_);
  // Both fields are declared in PropInfo, so the member pointers name the base class. prop_type_
  // is not bound and stays at PropType::Money, which is what makes this the money counter.
  registry.Register<PropMoney>("PropMoney")
      .Reference("numberTex", &PropInfo::number_tex_)
      .Value("isCanClick", &PropInfo::is_can_click_);
  // PropStamina tests each of these for null before use, so one that is left out only loses its
  // own part of the display.
  registry.Register<PropStamina>("PropStamina")
      .Reference("countDownTex", &PropStamina::count_down_tex_)
      .Reference("staminaCountTex", &PropStamina::stamina_count_tex_)
      .Reference("infiniteSymbol", &PropStamina::infinite_symbol_)
      .Reference("addIcon", &PropStamina::add_icon_)
      .Reference("addButton", &PropStamina::add_button_);
  // Nothing to bind: the queue and the current entry start empty and are filled by Push and Pop.
  registry.Register<PopUpManager>("PopUpManager");
  // The spelling "Bttton" is in the keys as well as in the members; correcting the member names
  // alone does not change the keys.
  registry.Register<SettingPanel>("SettingPanel")
      .Reference("termsOfUsBttton", &SettingPanel::terms_of_us_bttton_)
      .Reference("privacyPolicyBttton", &SettingPanel::privacy_policy_bttton_)
      .Reference("contactButton", &SettingPanel::contact_button_)
      .Reference("versionText", &SettingPanel::version_text_)
      .Value("urlPrivacyPolicy", &SettingPanel::url_privacy_policy_)
      .Value("urlTermsOfUse", &SettingPanel::url_terms_of_use_)
      .Value("feedbackMailbox", &SettingPanel::feedback_mailbox_)
      .Value("productName", &SettingPanel::product_name_);
  registry.Register<LanguageRoot>("LanguageRoot")
      .Reference("downButton", &LanguageRoot::down_button_)
      .Reference("upButton", &LanguageRoot::up_button_)
      .Reference("languageTex", &LanguageRoot::language_tex_)
      .Reference("scroll", &LanguageRoot::scroll_)
      .Value("cellTemplate", &LanguageRoot::cell_template_)
      .Reference("languageRoot", &LanguageRoot::language_root_)
      .Reference("selectedLanguageTex", &LanguageRoot::selected_language_tex_);
  registry.Register<MusicAndVibrateRoot>("MusicAndVibrateRoot")
      .Reference("musicAndSoundBtn", &MusicAndVibrateRoot::music_and_sound_btn_)
      .Reference("vibrateBtn", &MusicAndVibrateRoot::vibrate_btn_);
}

}  // namespace escape
