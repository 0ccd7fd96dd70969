#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Color.h"
#include "platform/task/Task.h"

namespace platform {
class Material;
class ShapeRenderer;
}  // namespace platform

namespace escape {

// An outline round one object: while enabled, every shape of the object that was active when it first
// started carries a mask and a fill material after its own, the fill drawing the outline. Property changes
// reach the materials one frame later, however many come in that frame.
class Outline3D final : public platform::Component {
 public:
  // The materials' depth test, written to their "_ZTest".
  enum class Mode { Never = 1, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

  static constexpr const char* kMaskMaterial = "OutlineMask (Instance)";
  static constexpr const char* kFillMaterial = "OutlineFill (Instance)";
  static constexpr const char* kZTest = "_ZTest";

  Mode MaskMode() const { return maskMode; }
  void SetMaskMode(Mode mode);
  Mode FillMode() const { return fillMode; }
  void SetFillMode(Mode mode);
  platform::Color OutlineColor() const { return outlineColor; }
  void SetOutlineColor(platform::Color color);
  double OutlineWidth() const { return outlineWidth; }
  void SetOutlineWidth(double width);

  // Null before the first enable.
  const platform::Material* MaskMaterial() const { return outlineMaskMaterial.get(); }
  const platform::Material* FillMaterial() const { return outlineFillMaterial.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void init();
  void UpdateMaterialProperties();
  platform::Task ApplyNextFrame();

  Mode maskMode = Mode::Always;
  Mode fillMode = Mode::Always;
  platform::Color outlineColor{1, 1, 1, 1};
  double outlineWidth = 2;
  std::vector<platform::WeakHandle<platform::ShapeRenderer>> renderers;
  std::shared_ptr<platform::Material> outlineMaskMaterial;
  std::shared_ptr<platform::Material> outlineFillMaterial;
  bool needsUpdate = false;
  bool initFlag = false;
};

}  // namespace escape
