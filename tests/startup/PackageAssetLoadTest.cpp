/*
 * Checks how assets are loaded from content packages and how each load is counted as a reference
 * on its package. The first tests call the controller directly, synchronously and through handles
 * that complete as the engine steps. The fixture tests reach the same controller through
 * components in a template, which load when their objects start and give their references back
 * when those objects are destroyed. A package and its dependency leave the cache once the last
 * reference is gone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PackageTestSupport.h"
#include "framework/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/PlatformComponentTypes.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "startup/boot/StartupComponentTypes.h"
#include "startup/package/TemplateInstantiate.h"

namespace escape {
namespace {

using testing::PackageScene;

// Copies the encoded bytes one by one, since std::byte does not convert to char by itself, so that
// a picture can be compared with the string it was built from.
std::string PictureText(const platform::SpritePicture& picture) {
  std::string text(picture.encoded.size(), '\0');
  std::transform(picture.encoded.begin(), picture.encoded.end(), text.begin(),
                 [](std::byte byte) { return static_cast<char>(byte); });
  return text;
}

// Gives up after ten frames without failing, so callers must check IsCompleted themselves.
template <typename Handle>
void StepUntilCompleted(PackageScene& scene, const Handle& handle) {
  for (int frame = 0; frame < 10 && !handle->IsCompleted(); ++frame) {
    scene.engine.Step(0.016);
  }
}

TEST(PackageAssetLoadTest, SynchronousLoadsReadEachKindAndAddAReferencePerCall) {
  PackageScene scene;
  ContentPackageController& controller = scene.Boot();
  platform::ScopedLogCapture log;

  const std::optional<TemplateAsset> badge = controller.LoadAsset<TemplateAsset>("art", "Badge");
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->document["children"][0]["name"], "Shine");
  const std::optional<SpriteAsset> star = controller.LoadAsset<SpriteAsset>("art", "Star");
  ASSERT_TRUE(star && star->picture);
  EXPECT_EQ(star->name, "art/Star");
  EXPECT_EQ(PictureText(*star->picture), PackageScene::kStarPicture);
  EXPECT_EQ(controller.ReferenceCount("art"), 2);
  // The two loads from "art" raise its own count to 2, but its dependency is counted once for the
  // package, not once per asset.
  EXPECT_EQ(controller.ReferenceCount("base"), 1) << "the dependency is loaded once";

  // The kind picks the entry: the template's name holds no picture, and a ".png" that is none is refused.
  EXPECT_FALSE(controller.LoadAsset<SpriteAsset>("art", "Badge"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Asset loading failed bundle:art, asset:Badge"));
  EXPECT_FALSE(controller.LoadAsset<SpriteAsset>("art", "Broken"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "sprite art/Broken: not a PNG image"));
  // The two failed loads count as well, 2 + 2 = 4: the package was found and referenced even
  // though no usable asset came out of it. A caller has to release those references too.
  EXPECT_EQ(controller.ReferenceCount("art"), 4);
}

TEST(PackageAssetLoadTest, AsynchronousLoadsCompleteOnALaterFrameWithTheAssetOrWithout) {
  PackageScene scene;
  ContentPackageController& controller = scene.Boot();
  platform::ScopedLogCapture log;

  const auto star = controller.LoadAssetAsync<SpriteAsset>("art", "Star");
  const auto absent = controller.LoadAssetAsync<TemplateAsset>("art", "Absent");
  const auto unknown = controller.LoadAssetAsync<TemplateAsset>("nowhere", "Badge");
  // No frame has run yet, so even a load that will succeed is still open here.
  EXPECT_FALSE(star->IsCompleted());
  StepUntilCompleted(scene, star);
  StepUntilCompleted(scene, absent);
  ASSERT_TRUE(star->IsCompleted() && star->Asset());
  EXPECT_EQ(PictureText(*star->Asset()->picture), PackageScene::kStarPicture);
  EXPECT_TRUE(star->Package());
  // "Star" and "Absent" each hold one reference on "art"; the request for the unknown package adds
  // nothing to it.
  EXPECT_EQ(controller.ReferenceCount("art"), 2);
  EXPECT_TRUE(controller.IsCached("base"));

  EXPECT_TRUE(absent->IsCompleted());
  EXPECT_FALSE(absent->Asset());
  // The asynchronous path logs a missing asset as an error, while the synchronous one logs the
  // same kind of message as a warning.
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Asset loading failed bundle:art, asset:Absent"));
  EXPECT_TRUE(unknown->IsCompleted());
  EXPECT_FALSE(unknown->Package() || unknown->Asset());
}

TEST(PackageAssetLoadTest, ReleasedDuringItsLoadTheHandleCompletesWithoutAssetAndNothingStaysCached) {
  PackageScene scene;
  ContentPackageController& controller = scene.Boot();
  const auto badge = controller.LoadAssetAsync<TemplateAsset>("art", "Badge");
  // This comes before any engine step, so the only reference is given back while the load is still
  // under way. The handle must still complete, or whoever waits on it would wait forever.
  controller.UnloadPackage("art");
  StepUntilCompleted(scene, badge);
  EXPECT_TRUE(badge->IsCompleted());
  EXPECT_FALSE(badge->Asset());
  EXPECT_FALSE(controller.IsCached("art"));
  EXPECT_FALSE(controller.IsCached("base"));
}

// A built-in template whose objects load a picture and two package templates when they start.
constexpr const char* kHolder = R"({
  "children": [
    {"name": "Icon", "components": [{"type": "Image", "fields": {"sprite": "placeholder"}},
                                    {"type": "SpriteInstantiate", "fields": {"bundleName": "art",
                                                                             "assetName": "Star"}}]},
    {"name": "Slot", "components": [{"type": "TemplateInstantiate",
                                     "fields": {"bundleName": "art", "assetName": "Badge", "root": ""}}]},
    {"name": "Beside", "components": [{"type": "TemplateInstantiate",
                                       "fields": {"bundleName": "art", "assetName": "Badge"}}]}
  ]})";

class PackageInstantiateTest : public ::testing::Test {
 protected:
  PackageInstantiateTest() {
    // kHolder mixes component types from both registrations, so both must be in the registry
    // before a test instantiates it.
    platform::PlatformComponentTypes::Register(registry);
    StartupComponentTypes::Register(registry);
    UIManager::SetTemplates(&templates);
  }
  // UIManager holds a pointer to templates, so it is reset here, before the members are destroyed.
  ~PackageInstantiateTest() override { UIManager::Reset(); }

  // The declaration order matters: Boot needs the scene, resources reads the scene's roots, and
  // templates takes the engine, resources and registry built before it.
  PackageScene scene;
  ContentPackageController& controller = scene.Boot();
  platform::ComponentRegistry registry;
  platform::Resources resources{scene.roots.built_in_resources};
  platform::TemplateInstantiator templates{scene.engine, resources, registry};
};

TEST_F(PackageInstantiateTest, TheComponentsShowWhatTheyLoadAndReleaseItWithTheirObject) {
  platform::GameObject* holder =
      templates.Instantiate(nlohmann::ordered_json::parse(kHolder), "Holder", nullptr);
  ASSERT_NE(holder, nullptr);
  platform::GameObject* finished = nullptr;
  platform::GameObject* slot = holder->FindChild("Slot");
  TemplateInstantiate* maker = slot != nullptr ? slot->GetComponent<TemplateInstantiate>() : nullptr;
  ASSERT_NE(maker, nullptr);
  // Set before the first step, so the callback is in place before the load can finish. It keeps
  // the address of the copy for the comparison below.
  maker->SetOnFinish([&finished](platform::GameObject& copy) { finished = &copy; });
  for (int frame = 0; frame < 10; ++frame) {
    scene.engine.Step(0.016);
  }

  const auto* icon = holder->FindChild("Icon")->GetComponent<platform::Image>();
  // The template started the image on "placeholder"; the loaded sprite has replaced it under its
  // package and asset name.
  EXPECT_EQ(icon->Sprite(), "art/Star");
  ASSERT_TRUE(icon->Picture());
  EXPECT_EQ(PictureText(*icon->Picture()), PackageScene::kStarPicture);
  // Slot gives a root field and receives the copy as its own child, whereas Beside leaves the
  // field out and its copy becomes a child of Holder.
  platform::GameObject* in_slot = slot->FindChild("Badge");
  ASSERT_NE(in_slot, nullptr);
  EXPECT_EQ(finished, in_slot);
  EXPECT_EQ(in_slot->GetComponent<platform::Label>()->Text(), "badge");
  EXPECT_NE(in_slot->FindChild("Shine"), nullptr);
  EXPECT_NE(holder->FindChild("Badge"), nullptr) << "without a root the copy goes beside its maker";
  // One reference for each of the three loading components: the picture and the two badges.
  EXPECT_EQ(controller.ReferenceCount("art"), 3);

  holder->Destroy();
  // One frame after the destroy, all three references are back, so "art" leaves the cache and
  // takes "base" with it.
  scene.engine.Step(0.016);
  EXPECT_FALSE(controller.IsCached("art"));
  EXPECT_FALSE(controller.IsCached("base"));
}

TEST_F(PackageInstantiateTest, AnObjectGoneBeforeItsLoadEndsGivesItsReferenceBack) {
  platform::GameObject* holder =
      templates.Instantiate(nlohmann::ordered_json::parse(kHolder), "Holder", nullptr);
  ASSERT_NE(holder, nullptr);
  // A single frame starts the loads; the check that "art" is cached proves there is something to
  // give back when the holder is destroyed.
  scene.engine.Step(0.016);
  ASSERT_TRUE(controller.IsCached("art"));
  holder->Destroy();
  // Loads that were under way get ten frames to end, so a reference kept by a late completion
  // would show up in the checks below.
  for (int frame = 0; frame < 10; ++frame) {
    scene.engine.Step(0.016);
  }
  EXPECT_FALSE(controller.IsCached("art"));
  EXPECT_FALSE(controller.IsCached("base"));
}

}  // namespace
}  // namespace escape
