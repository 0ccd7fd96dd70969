/*
 * Adds two extra materials, a mask and a fill, to an object's shapes while the component is
 * enabled and takes them off again when it is disabled. The first enable collects the shapes and
 * creates the materials once; later enables reuse both. Setters store their value at once and
 * request a delayed update, which copies the stored values into the materials in the next frame.
 */
#include "levelscene/render/Outline3D.h"

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/task/TaskAwaitables.h"

namespace escape {

void Outline3D::SetMaskMode(Mode mode) {
  maskMode = mode;
  UpdateMaterialProperties();
}

void Outline3D::SetFillMode(Mode mode) {
  fillMode = mode;
  UpdateMaterialProperties();
}

void Outline3D::SetOutlineColor(platform::Color color) {
  outlineColor = color;
  UpdateMaterialProperties();
}

void Outline3D::SetOutlineWidth(double width) {
  outlineWidth = width;
  UpdateMaterialProperties();
}

// Runs once, so shapes added or activated later get no outline. The materials must exist before
// the update request at the end, which does nothing without them.
void Outline3D::init() {
  initFlag = true;
  for (platform::ShapeRenderer* renderer :
       GetGameObject().GetComponentsInChildren<platform::ShapeRenderer>()) {
    if (renderer->IsActiveAndEnabled()) {
      renderers.emplace_back(renderer);
    }
  }
  outlineMaskMaterial = std::make_shared<platform::Material>(kMaskMaterial);
  outlineFillMaterial = std::make_shared<platform::Material>(kFillMaterial);
  UpdateMaterialProperties();
}

void Outline3D::OnEnable() {
  if (!initFlag) {
    init();
  }
  for (const auto& handle : renderers) {
    // The handles are weak: a shape destroyed since init yields null and is skipped.
    if (platform::ShapeRenderer* renderer = handle.Get()) {
      std::vector<std::shared_ptr<platform::Material>> materials = renderer->Materials();
      materials.push_back(outlineMaskMaterial);
      materials.push_back(outlineFillMaterial);
      renderer->SetMaterials(std::move(materials));
    }
  }
}

void Outline3D::OnDisable() {
  for (const auto& handle : renderers) {
    platform::ShapeRenderer* renderer = handle.Get();
    // Renderers with fewer than two materials are passed over, as the unsigned subtraction below
    // would wrap round to a huge size.
    if (renderer == nullptr || renderer->Materials().size() <= 1) {
      continue;
    }
    std::vector<std::shared_ptr<platform::Material>> materials = renderer->Materials();
    // Takes off the last two entries, for example 3 down to 1, without looking at what they are.
    // This relies on nothing having been appended after the mask and fill.
    materials.resize(materials.size() - 2);
    renderer->SetMaterials(std::move(materials));
  }
}

void Outline3D::UpdateMaterialProperties() {
  // While an update is pending, further requests can be dropped because the task reads the fields
  // when it resumes. Values set before the first enable wait in the fields until init makes its
  // own request.
  if (!GetGameObject().ActiveInHierarchy() || needsUpdate || outlineFillMaterial == nullptr) {
    return;
  }
  needsUpdate = true;
  StartTask(ApplyNextFrame());
}

platform::Task Outline3D::ApplyNextFrame() {
  // Reading the fields after the wait lets the last value win: widths 3 and then 5 set in one
  // frame write just 5.
  co_await platform::NextFrame();
  outlineFillMaterial->SetColor(platform::Material::kOutlineColor, outlineColor);
  outlineMaskMaterial->SetFloat(kZTest, static_cast<double>(maskMode));
  outlineFillMaterial->SetFloat(kZTest, static_cast<double>(fillMode));
  outlineFillMaterial->SetFloat(platform::Material::kOutlineWidth, outlineWidth);
  needsUpdate = false;
}

}  // namespace escape
