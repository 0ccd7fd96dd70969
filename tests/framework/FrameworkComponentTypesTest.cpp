/*
 * Builds a button from a template and checks that the registered framework components receive
 * their fields and work together afterwards. The registry must be filled before the template is
 * instantiated, since the instantiator finds component types there. Language and interactable
 * changes then act on the live objects, without building the template again.
 */
#include "framework/FrameworkComponentTypes.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "LocalisationTestSupport.h"
#include "TestFixtures.h"
#include "framework/CustomButton.h"
#include "framework/MultilingualManager.h"
#include "platform/core/GameObject.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace escape {
namespace {

using testing::Required;

TEST(FrameworkComponentTypesTest, ATemplateButtonWithALanguageTitleAndALookBindsItsFields) {
  LocalisationScene scene;
  // The languages are in place before the button is built, so its title can show "Hello" straight
  // away.
  scene.PutStandardLanguages();
  platform::Resources resources(std::string(ESCAPE_FIXTURES_DIR) + "/resources");
  platform::ComponentRegistry registry;
  FrameworkComponentTypes::Register(registry);
  platform::TemplateInstantiator instantiator(scene.engine, resources, registry);

  platform::GameObject& root = Required(instantiator.Instantiate("Screens/LanguageButton", nullptr));
  CustomButton& button = Required(root.GetComponent<CustomButton>());
  EXPECT_EQ(button.SoundName(), "ShopBuy");
  EXPECT_EQ(button.ButtonTag(), 4);
  EXPECT_EQ(button.ButtonMsg(), "Spanish");
  EXPECT_FLOAT_EQ(button.PressScaleStep(), 0.2f);

  platform::Label& title = Required(Required(root.FindChild("Title")).GetComponent<platform::Label>());
  EXPECT_EQ(title.Text(), "Hello");
  // The title follows the language change by itself; the test never sets its text.
  MultilingualManager::Instance().SetLanguageName("Spanish");
  EXPECT_EQ(title.Text(), "Hola");

  // Turning the button off changes the sprite of its Shade child, which shows that the template's
  // look is linked to that object.
  button.SetInteractable(false);
  EXPECT_EQ(Required(Required(root.FindChild("Shade")).GetComponent<platform::Image>()).Sprite(),
            "shade_off");
}

}  // namespace
}  // namespace escape
