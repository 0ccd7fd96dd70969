/*
 * Tells the component registry how to build the start-up screens named in templates: each entry
 * ties a type name to a C++ class and its serialized field names to members. It has to run before
 * a template using these names is instantiated, and the strings must match the template data
 * exactly. The home shell's types are added through their own registration at the end.
 */
#include "startup/boot/StartupComponentTypes.h"

#include "framework/CustomButton.h"
#include "framework/ui/ScreenComponentTypes.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "playerdata/NetWorkTipBoxDialog.h"
#include "startup/home/HomeShellComponentTypes.h"
#include "startup/package/SpriteInstantiate.h"
#include "startup/package/TemplateInstantiate.h"
#include "startup/sequence/LoadingGame.h"
#include "startup/sequence/SceneLoading.h"

namespace escape {

void StartupComponentTypes::Register(platform::ComponentRegistry& registry) {
  registry.Register<SceneLoading>("SceneLoading")
      .Reference("loadingSlider", &SceneLoading::loading_slider_)
      .Reference("loadingText", &SceneLoading::loading_text_)
      .Reference("progressRoot", &SceneLoading::progress_root_);
  registry.Register<LoadingGame>("LoadingGame").Reference("skeleton", &LoadingGame::skeleton_);
  // The registered name differs from the class name: templates say "NetWorkTipBox" for
  // NetWorkTipBoxDialog. The entry is kept in a variable so that the fields common to dialogs can
  // be added first and the box's own chained after them.
  auto tip_box = registry.Register<NetWorkTipBoxDialog>("NetWorkTipBox");
  ScreenComponentTypes::DialogFields(tip_box)
      .Reference("boxTransform", &NetWorkTipBoxDialog::boxTransform)
      .Reference("waitTransform", &NetWorkTipBoxDialog::waitTransform)
      .Reference("checkButton", &NetWorkTipBoxDialog::checkButton)
      .Reference("closeButton", &NetWorkTipBoxDialog::closeButton);
  // The bundle and asset names are stored as plain values, while `root` is resolved to another
  // object.
  registry.Register<TemplateInstantiate>("TemplateInstantiate")
      .Value("bundleName", &TemplateInstantiate::bundle_name_)
      .Value("assetName", &TemplateInstantiate::asset_name_)
      .Reference("root", &TemplateInstantiate::root_);
  registry.Register<SpriteInstantiate>("SpriteInstantiate")
      .Value("bundleName", &SpriteInstantiate::bundle_name_)
      .Value("assetName", &SpriteInstantiate::asset_name_);
  HomeShellComponentTypes::Register(registry);
}

}  // namespace escape
