#pragma once

#include "platform/math/Color.h"

#include <string>
#include <vector>

namespace platform {

// A render target a pass asks for, by name, for one camera and one frame.
struct RenderTargetDescriptor {
  std::string name;
  std::string format;
  int width = 0;
  int height = 0;
  int msaa_samples = 1;
  bool depth = false;
  bool mip_maps = false;
  std::string filter = "default";
};

// What a render pass asks of the renderer, in order: allocations, clears, draws of the renderers of a
// layer with a material pass, full-screen copies through a material pass and global shader values. The
// board renderer draws shapes, not shaders: the list is recorded so that the passes' order, targets and
// values can be checked, and a pass applies what it means to the frame's shapes itself.
struct RenderCommand {
  enum class Kind {
    Allocate,
    Release,
    SetTarget,
    Clear,
    DrawRenderers,
    Blit,
    SetGlobalFloat,
    SetGlobalVector
  };
  Kind kind = Kind::Blit;
  // Allocate and Release: the target; SetTarget: colour target (and `destination` the depth target);
  // DrawRenderers: the layer; Blit: the source; Set*: the property.
  std::string name;
  std::string destination;
  int pass = -1;
  Color value;
  RenderTargetDescriptor target;
};

class RenderCommandList {
 public:
  explicit RenderCommandList(std::string name = {}) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void Allocate(RenderTargetDescriptor target);
  void Release(const std::string& target);
  void SetTarget(const std::string& colour, const std::string& depth = {});
  void Clear(Color colour);
  void DrawRenderers(const std::string& layer, int pass);
  void Blit(const std::string& source, const std::string& destination, int pass);
  void SetGlobalFloat(const std::string& property, double value);
  void SetGlobalVector(const std::string& property, Color value);
  // Appends another list's commands (a pass's own list, once executed).
  void Append(const RenderCommandList& other);
  void ClearCommands() { commands_.clear(); }

  const std::vector<RenderCommand>& Commands() const { return commands_; }

 private:
  std::string name_;
  std::vector<RenderCommand> commands_;
};

}  // namespace platform
