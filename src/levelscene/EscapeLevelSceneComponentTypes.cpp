/*
 * Tells a component registry which component types the level scene uses and how their fields are
 * filled from data. Register is the entry point: it runs the HUD group and the end-screen group,
 * then adds the world, goal, hole, effect and input types itself. A registration pairs a type with
 * a name and chains its fields: Reference and Value take a member or setter, while Custom takes a
 * function that reads the JSON itself and returns an error text, or nothing on success. The names
 * are plain strings, so renaming a C++ member does not rename its key.
 */
#include "levelscene/EscapeLevelSceneComponentTypes.h"

#include "framework/CustomButton.h"
#include "framework/ui/ScreenComponentTypes.h"
#include "levelscene/hud/EffectUI.h"
#include "levelscene/hud/EscapeGameUI.h"
#include "levelscene/hud/FeatureUnlockUI.h"
#include "levelscene/hud/GameCommonMsgUI.h"
#include "levelscene/hud/HardLevelTipUI.h"
#include "levelscene/hud/HollowOutMask.h"
#include "levelscene/hud/ItemPropUI.h"
#include "levelscene/hud/PropBuyUI.h"
#include "levelscene/hud/PropUnlockUI.h"
#include "levelscene/input/TouchInputReader.h"
#include "levelscene/render/Outline3D.h"
#include "levelscene/screens/EndScreenComponentTypes.h"
#include "levelscene/views/EscapeBoxIceMono.h"
#include "levelscene/views/EscapeEntranceMono.h"
#include "levelscene/views/EscapeGoalConnectorMono.h"
#include "levelscene/views/EscapeGoalGroupMono.h"
#include "levelscene/views/EscapeGoalItemMono.h"
#include "levelscene/views/EscapeGoalMono.h"
#include "levelscene/views/EscapeHoleIceMono.h"
#include "levelscene/views/EscapeHoleLockKeyMono.h"
#include "levelscene/views/EscapeHoleLockMono.h"
#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeManSelfScrollComponent.h"
#include "levelscene/views/EscapeMapBufMono_Ice.h"
#include "levelscene/views/EscapeMapBufMono_ManBomb.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeNormalHoleMono.h"
#include "levelscene/views/EscapeStationMono.h"
#include "levelscene/views/EscapeSubStation32Mono.h"
#include "levelscene/views/EscapeTileFloorMono.h"
#include "levelscene/views/EscapeUFOMono.h"
#include "levelscene/views/EscapeUpDownBarrierMono.h"
#include "levelscene/views/EscapeWoodMono.h"
#include "levelscene/views/EscapeWorldAdaptUIPosition.h"
#include "levelscene/views/EscapeWorldEdgeMono.h"
#include "levelscene/views/EscapeWorldLabel.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "levelscene/views/GoalBoxModel.h"
#include "levelscene/views/GoalInnerBox.h"
#include "levelscene/views/MultiLightMono.h"
#include "levelscene/views/ParticleSystemControl.h"
#include "levelscene/views/ShadowTextChild.h"
#include "levelscene/views/SingleHoleMono.h"
#include "levelscene/views/SmokeMono.h"
#include "platform/recorders/Animator.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace escape {
namespace {

// Covers the in-level HUD and its dialogs. The dialogs differ from the plain widgets in passing
// through ScreenComponentTypes::DialogFields first, which adds the fields dialogs share; their own
// fields are then chained onto what it returns.
void RegisterHud(platform::ComponentRegistry& registry) {
  // Each key is spelled like the member it fills. The compiler checks the member pointer but not
  // the string, so a typing slip in a key still builds.
  registry.Register<EscapeGameUI>("EscapeGameUI")
      .Reference("WorldAdaptUIPosition", &EscapeGameUI::WorldAdaptUIPosition)
      .Reference("InputReader", &EscapeGameUI::InputReader)
      .Reference("GuideRoot", &EscapeGameUI::GuideRoot)
      .Reference("settingButton", &EscapeGameUI::settingButton)
      .Reference("LevelInfoTexts", &EscapeGameUI::LevelInfoTexts)
      .Reference("LevelInfos", &EscapeGameUI::LevelInfos)
      .Reference("propIcons", &EscapeGameUI::propIcons);
  registry.Register<ItemPropUI>("ItemPropUI")
      .Reference("_countText", &ItemPropUI::_countText)
      .Reference("_iconImg", &ItemPropUI::_iconImg)
      .Reference("_addImg", &ItemPropUI::_addImg)
      .Reference("_button", &ItemPropUI::_button)
      .Reference("_unlockLevelTxt", &ItemPropUI::_unlockLevelTxt)
      .Reference("_lockObj", &ItemPropUI::_lockObj)
      .Reference("_unlockObj", &ItemPropUI::_unlockObj)
      .Reference("_unlockBg_normal", &ItemPropUI::_unlockBg_normal)
      .Reference("_unlockBg_noProp", &ItemPropUI::_unlockBg_noProp)
      .Reference("_selectedObj", &ItemPropUI::_selectedObj)
      .Custom("_propType",
              [](ItemPropUI& button, const nlohmann::ordered_json& json) -> std::optional<std::string> {
                // The type test comes first because get<std::string>() throws on JSON that is not
                // a string. A number and an unknown name therefore both end as an empty optional
                // and share one error path.
                const std::optional<PropType> type =
                    json.is_string() ? PropTypeFromName(json.get<std::string>()) : std::nullopt;
                if (!type) {
                  // dump() writes the value as JSON, so the message shows what kind of value was
                  // given: the text Foo appears in quotes, the number 7 without them.
                  return "unknown prop " + json.dump();
                }
                // Assigned only after the name was recognised, so a refused value leaves the
                // button's prop type as it was.
                button._propType = *type;
                // An empty optional means success here; a string would be taken as the reason for
                // refusing the value.
                return std::nullopt;
              });
  // The registration is kept in a variable so that it can be handed to DialogFields, and the
  // dialog's own fields follow on the result. The four dialogs below repeat this pattern.
  auto buy = registry.Register<PropBuyUI>("PropBuyUI");
  ScreenComponentTypes::DialogFields(buy)
      .Reference("closeButton", &PropBuyUI::closeButton)
      .Reference("buyButton", &PropBuyUI::buyButton)
      .Reference("goldValueText", &PropBuyUI::goldValueText)
      .Reference("propInfoObjs", &PropBuyUI::propInfoObjs)
      .Reference("propValueText", &PropBuyUI::propValueText);
  auto unlock = registry.Register<PropUnlockUI>("PropUnlockUI");
  ScreenComponentTypes::DialogFields(unlock)
      .Reference("claimButton", &PropUnlockUI::claimButton)
      .Reference("propInfoObjs", &PropUnlockUI::propInfoObjs);
  // The sprites are bound with Value while the icon, text and button are bound with Reference, so
  // the two kinds must not be swapped when a field is added.
  auto feature = registry.Register<FeatureUnlockUI>("FeatureUnlockUI");
  ScreenComponentTypes::DialogFields(feature)
      .Reference("icon", &FeatureUnlockUI::icon)
      .Reference("desc", &FeatureUnlockUI::desc)
      .Reference("continueBtn", &FeatureUnlockUI::continueBtn)
      .Value("_featureSprites", &FeatureUnlockUI::_featureSprites);
  auto hard = registry.Register<HardLevelTipUI>("HardLevelTipUI");
  ScreenComponentTypes::DialogFields(hard).Reference("hardStyles", &HardLevelTipUI::hardStyles);
  auto message = registry.Register<GameCommonMsgUI>("GameCommonMsgUI");
  ScreenComponentTypes::DialogFields(message)
      .Reference("_title", &GameCommonMsgUI::_title)
      .Reference("_content", &GameCommonMsgUI::_content)
      .Reference("_okBtn", &GameCommonMsgUI::_okBtn);
  registry.Register<EffectUI>("EffectUI").Reference("Content", &EffectUI::Content);
  // Both keys go to setters declared on platform::Graphic, so the mask has to remain a Graphic for
  // this to compile. No field of HollowOutMask itself is bound.
  registry.Register<HollowOutMask>("HollowOutMask")
      .Value("color", &platform::Graphic::SetColor)
      .Value("catchesInput", &platform::Graphic::SetCatchesInput);
}

}  // namespace

// Fills the registry with the whole scene's types; no component is created here. A new scene
// component needs its header included above and a Register call in this function or in one of the
// two groups it calls first. Types that have no fields to fill from data are registered by name
// alone.
void EscapeLevelSceneComponentTypes::Register(platform::ComponentRegistry& registry) {
  RegisterHud(registry);
  EndScreenComponentTypes::Register(registry);
  registry.Register<EscapeWorldZoneMono>("EscapeWorldZoneMono")
      .Reference("Map", &EscapeWorldZoneMono::Map)
      .Reference("Edge", &EscapeWorldZoneMono::Edge)
      .Reference("Station", &EscapeWorldZoneMono::Station)
      .Reference("Goal", &EscapeWorldZoneMono::Goal)
      .Reference("EffectRoot", &EscapeWorldZoneMono::EffectRoot);
  registry.Register<EscapeWorldEdgeMono>("EscapeWorldEdgeMono")
      .Reference("_bgSprite", &EscapeWorldEdgeMono::_bgSprite);
  registry.Register<EscapeMapMono>("EscapeMapMono");
  registry.Register<EscapeStationMono>("EscapeStationMono")
      .Reference("_subStationRoot", &EscapeStationMono::_subStationRoot);
  // _bounds is plain data and so uses Value, unlike the sprite and the text, which are references
  // to other objects.
  registry.Register<EscapeSubStation32Mono>("EscapeSubStation32Mono")
      .Value("_bounds", &EscapeSubStation32Mono::_bounds)
      .Reference("_bgSprite", &EscapeSubStation32Mono::_bgSprite)
      .Reference("_text", &EscapeSubStation32Mono::_text);
  registry.Register<EscapeGoalGroupMono>("EscapeGoalGroupMono");
  registry.Register<EscapeGoalItemMono>("EscapeGoalItemMono")
      .Reference("_goalBoxModel", &EscapeGoalItemMono::_goalBoxModel)
      .Reference("_shadowCloseAnim", &EscapeGoalItemMono::_shadowCloseAnim)
      .Reference("_text", &EscapeGoalItemMono::_text)
      .Reference("_icePos", &EscapeGoalItemMono::_icePos)
      .Reference("_innerBox", &EscapeGoalItemMono::_innerBox);
  registry.Register<GoalInnerBox>("GoalInnerBox");
  // Mixes both kinds of binding: the transform, renderers, animator and effects are references,
  // while _hidden_mat and ribbonTextures are values. The keys repeat the member spelling letter
  // for letter, and changing the spelling on one side only would leave the data and the code using
  // different names.
  registry.Register<GoalBoxModel>("GoalBoxModel")
      .Reference("_topTrans", &GoalBoxModel::_topTrans)
      .Reference("_renderer_top", &GoalBoxModel::_renderer_top)
      .Reference("_renderer_botoom", &GoalBoxModel::_renderer_botoom)
      .Reference("_boxAnimator", &GoalBoxModel::_boxAnimator)
      .Value("_hidden_mat", &GoalBoxModel::_hidden_mat)
      .Value("ribbonTextures", &GoalBoxModel::ribbonTextures)
      .Reference("_ribbonRenderers", &GoalBoxModel::_ribbonRenderers)
      .Reference("_packCompanionEff", &GoalBoxModel::_packCompanionEff)
      .Reference("_hideAppearEff", &GoalBoxModel::_hideAppearEff);
  // No header of this name is included above; the declaration arrives through one of the other
  // view headers, so removing an include that seems unneeded can break this line.
  registry.Register<EnteredIntoGoalBoxManMono>("EnteredIntoGoalBoxManMono");
  registry.Register<EscapeGoalConnectorMono>("EscapeGoalConnectorMono");
  registry.Register<EscapeGoalMono>("EscapeGoalMono").Reference("_groupsRoot", &EscapeGoalMono::_groupsRoot);
  registry.Register<EscapeTileFloorMono>("EscapeTileFloorMono")
      .Reference("_renderer", &EscapeTileFloorMono::_renderer);
  registry.Register<EscapeManSelfScrollComponent>("EscapeManSelfScrollComponent");
  registry.Register<EscapeManMono>("EscapeManMono")
      .Reference("_gemModelPos", &EscapeManMono::_gemModelPos)
      .Reference("_hiddenGo", &EscapeManMono::_hiddenGo)
      .Reference("_hiddenEffect", &EscapeManMono::_hiddenEffect)
      .Reference("_disappearEffect", &EscapeManMono::_disappearEffect);
  // The hole's texts, lock root, ice view and bomb parts are all references, so this type takes no
  // plain values from its data. The ice view named by _iceMono has its own fields, registered
  // separately just below.
  registry.Register<EscapeNormalHoleMono>("EscapeNormalHoleMono")
      .Reference("_goalModelPos", &EscapeNormalHoleMono::_goalModelPos)
      .Reference("_secondHoleCornerPos", &EscapeNormalHoleMono::_secondHoleCornerPos)
      .Reference("_lockRoot", &EscapeNormalHoleMono::_lockRoot)
      .Reference("_limitText", &EscapeNormalHoleMono::_limitText)
      .Reference("_bombText", &EscapeNormalHoleMono::_bombText)
      .Reference("_iceText", &EscapeNormalHoleMono::_iceText)
      .Reference("_bombLimitObj", &EscapeNormalHoleMono::_bombLimitObj)
      .Reference("_hourGlassSkeleton", &EscapeNormalHoleMono::_hourGlassSkeleton)
      .Reference("_bombSandEffect", &EscapeNormalHoleMono::_bombSandEffect)
      .Reference("_iceMono", &EscapeNormalHoleMono::_iceMono);
  registry.Register<EscapeHoleIceMono>("EscapeHoleIceMono")
      .Reference("_text", &EscapeHoleIceMono::_text)
      .Reference("_spiderNetAni", &EscapeHoleIceMono::_spiderNetAni)
      .Reference("_starSkeleton", &EscapeHoleIceMono::_starSkeleton);
  // The two animation names are values, so data can choose them, while the animator they go with
  // is a reference.
  registry.Register<SingleHoleMono>("SingleHoleMono")
      .Reference("_band", &SingleHoleMono::_band)
      .Reference("_renderer_multiColor1", &SingleHoleMono::_renderer_multiColor1)
      .Reference("_renderer_multiColor2", &SingleHoleMono::_renderer_multiColor2)
      .Reference("_inhaleEffect", &SingleHoleMono::_inhaleEffect)
      .Reference("_holeAnimator", &SingleHoleMono::_holeAnimator)
      .Value("_holeUfoOutputAnimName", &SingleHoleMono::_holeUfoOutputAnimName)
      .Value("_holeUfoDeadFailAnimName", &SingleHoleMono::_holeUfoDeadFailAnimName);
  registry.Register<EscapeWoodMono>("EscapeWoodMono")
      .Reference("_renderer", &EscapeWoodMono::_renderer)
      .Reference("_woodAnimator", &EscapeWoodMono::_woodAnimator)
      .Reference("_loopEffect", &EscapeWoodMono::_loopEffect)
      .Reference("_growEffect", &EscapeWoodMono::_growEffect);
  registry.Register<EscapeEntranceMono>("EscapeEntranceMono")
      .Reference("_rotateRoot", &EscapeEntranceMono::_rotateRoot)
      .Reference("_body", &EscapeEntranceMono::_body)
      .Reference("_text", &EscapeEntranceMono::_text)
      .Reference("_gemRoot", &EscapeEntranceMono::_gemRoot)
      .Reference("_gemPositions", &EscapeEntranceMono::_gemPositions);
  // Ice on the map, on a hole and on a goal box are three separate types here, each with its own
  // keys; a field added to one does not appear in the others.
  registry.Register<EscapeMapBufMono_Ice>("EscapeMapBufMono_Ice")
      .Reference("_text", &EscapeMapBufMono_Ice::_text)
      .Reference("_a", &EscapeMapBufMono_Ice::_a)
      .Reference("_b", &EscapeMapBufMono_Ice::_b)
      .Reference("_c", &EscapeMapBufMono_Ice::_c)
      .Reference("_iceEffects", &EscapeMapBufMono_Ice::_iceEffects);
  registry.Register<EscapeMapBufMono_ManBomb>("EscapeMapBufMono_ManBomb")
      .Reference("_text", &EscapeMapBufMono_ManBomb::_text)
      .Reference("_text_red", &EscapeMapBufMono_ManBomb::_text_red)
      .Reference("_renderer", &EscapeMapBufMono_ManBomb::_renderer)
      .Reference("_brokenRenderer", &EscapeMapBufMono_ManBomb::_brokenRenderer)
      .Reference("_root", &EscapeMapBufMono_ManBomb::_root)
      .Reference("_manBombEffects", &EscapeMapBufMono_ManBomb::_manBombEffects)
      .Reference("_colorParticle", &EscapeMapBufMono_ManBomb::_colorParticle);
  registry.Register<EscapeUpDownBarrierMono>("EscapeUpDownBarrierMono")
      .Reference("_barrierRoot", &EscapeUpDownBarrierMono::_barrierRoot)
      .Reference("_roadBlockAnim", &EscapeUpDownBarrierMono::_roadBlockAnim);
  // Every key is bound to a setter instead of a field, so a loaded value passes through the
  // label's own code just as a call at run time would. A new label property needs a setter of that
  // kind to follow the same pattern.
  registry.Register<EscapeWorldLabel>("EscapeWorldLabel")
      .Value("text", &EscapeWorldLabel::SetText)
      .Value("fontSize", &EscapeWorldLabel::SetFontSize)
      .Value("color", &EscapeWorldLabel::SetColor)
      .Value("icon", &EscapeWorldLabel::SetIcon)
      .Value("plate", &EscapeWorldLabel::SetPlate)
      .Value("sortingOrder", &EscapeWorldLabel::SetSortingOrder);
  registry.Register<ShadowTextChild>("ShadowTextChild");
  // Makes a Custom handler for a given Outline3D setter, so that maskMode and fillMode share one
  // range check. The inner function captures the setter by value because it outlives this call; a
  // reference to the parameter would dangle.
  const auto depth_test = [](void (Outline3D::*set)(Outline3D::Mode)) {
    return [set](Outline3D& outline, const nlohmann::ordered_json& json) -> std::optional<std::string> {
      // Anything but a JSON integer becomes 0, which lies below the lowest mode and so fails the
      // check that follows. The text "Always" and the number 2.0 are both refused this way,
      // without get<int>() being tried on them.
      const int mode = json.is_number_integer() ? json.get<int>() : 0;
      // Checked before the cast, since a cast would accept a number that names no mode. With modes
      // from 1 to 8, 8 passes and 9 is refused. The check looks only at the two ends, so it relies
      // on the enumerators between Never and Always having no gaps.
      if (mode < static_cast<int>(Outline3D::Mode::Never) ||
          mode > static_cast<int>(Outline3D::Mode::Always)) {
        // The limits are written out in this text and are not taken from the enum, so a change to
        // the modes must be made here too.
        return "a depth test from 1 (never) to 8 (always)";
      }
      (outline.*set)(static_cast<Outline3D::Mode>(mode));
      // The setter has run by now; the empty result reports success, as in the prop type handler
      // of the HUD.
      return std::nullopt;
    };
  };
  // The two modes go through depth_test because they arrive as numbers that must be checked before
  // they become an enum; colour and width go straight to their setters.
  registry.Register<Outline3D>("Outline3D")
      .Custom("maskMode", depth_test(&Outline3D::SetMaskMode))
      .Custom("fillMode", depth_test(&Outline3D::SetFillMode))
      .Value("outlineColor", &Outline3D::SetOutlineColor)
      .Value("outlineWidth", &Outline3D::SetOutlineWidth);
  registry.Register<EscapeBoxIceMono>("EscapeBoxIceMono")
      .Reference("_text", &EscapeBoxIceMono::_text)
      .Reference("_meshA", &EscapeBoxIceMono::_meshA)
      .Reference("_meshB", &EscapeBoxIceMono::_meshB);
  // The animator is a reference and the four _anim_ fields are values, so the animation names can
  // differ between templates without a code change. The key registered next follows the same
  // split.
  registry.Register<EscapeHoleLockMono>("EscapeHoleLockMono")
      .Reference("_modelRoot", &EscapeHoleLockMono::_modelRoot)
      .Reference("_keyMeshRenderer", &EscapeHoleLockMono::_keyMeshRenderer)
      .Reference("_keyEnterPos", &EscapeHoleLockMono::_keyEnterPos)
      .Reference("_animator", &EscapeHoleLockMono::_animator)
      .Value("_anim_idle", &EscapeHoleLockMono::_anim_idle)
      .Value("_anim_open", &EscapeHoleLockMono::_anim_open)
      .Value("_anim_open_idle", &EscapeHoleLockMono::_anim_open_idle)
      .Value("_anim_open_ready", &EscapeHoleLockMono::_anim_open_ready);
  registry.Register<EscapeHoleLockKeyMono>("EscapeHoleLockKeyMono")
      .Reference("_modelRoot", &EscapeHoleLockKeyMono::_modelRoot)
      .Reference("_animator", &EscapeHoleLockKeyMono::_animator)
      .Value("_anim_idle", &EscapeHoleLockKeyMono::_anim_idle)
      .Value("_anim_trail", &EscapeHoleLockKeyMono::_anim_trail);
  registry.Register<EscapeUFOMono>("EscapeUFOMono").Reference("_ufoRoot", &EscapeUFOMono::_ufoRoot);
  registry.Register<SmokeMono>("SmokeMono").Reference("_smokeEffect", &SmokeMono::_smokeEffect);
  registry.Register<MultiLightMono>("MultiLightMono")
      .Reference("_loopEffects", &MultiLightMono::_loopEffects)
      .Reference("_disappearEffects", &MultiLightMono::_disappearEffects);
  // The only field is a value, so the component can be set up from data without pointing at
  // another object.
  registry.Register<ParticleSystemControl>("ParticleSystemControl")
      .Value("bDestroySelf", &ParticleSystemControl::bDestroySelf);
  registry.Register<TouchInputReader>("TouchInputReader");
  // Both fields are references. The HUD's EscapeGameUI has a WorldAdaptUIPosition reference of its
  // own, registered in RegisterHud, so the two registrations should be read together when this
  // name changes.
  registry.Register<EscapeWorldAdaptUIPosition>("EscapeWorldAdaptUIPosition")
      .Reference("VerticalAreas", &EscapeWorldAdaptUIPosition::VerticalAreas)
      .Reference("HorizAreas", &EscapeWorldAdaptUIPosition::HorizAreas);
}

}  // namespace escape
