/*
 * Records each request as one RenderCommand at the end of a single vector, so the order of calls
 * is the order of the commands. Nothing is executed or checked here: releasing a target that was
 * never allocated is recorded like any other call.
 */
#include "platform/render/RenderCommandList.h"

namespace platform {
namespace {

// Fields a kind does not use keep these defaults; a pass of -1 means that none was given.
RenderCommand Command(RenderCommand::Kind kind, std::string name, std::string destination = {}, int pass = -1,
                      Color value = {}) {
  RenderCommand command;
  command.kind = kind;
  command.name = std::move(name);
  command.destination = std::move(destination);
  command.pass = pass;
  command.value = value;
  return command;
}

}  // namespace

void RenderCommandList::Allocate(RenderTargetDescriptor target) {
  // The name is copied into the command before the descriptor is moved from; the other way round
  // it could be empty.
  RenderCommand command = Command(RenderCommand::Kind::Allocate, target.name);
  command.target = std::move(target);
  commands_.push_back(std::move(command));
}

void RenderCommandList::Release(const std::string& target) {
  commands_.push_back(Command(RenderCommand::Kind::Release, target));
}

void RenderCommandList::SetTarget(const std::string& colour, const std::string& depth) {
  commands_.push_back(Command(RenderCommand::Kind::SetTarget, colour, depth));
}

void RenderCommandList::Clear(Color colour) {
  commands_.push_back(Command(RenderCommand::Kind::Clear, {}, {}, -1, colour));
}

void RenderCommandList::DrawRenderers(const std::string& layer, int pass) {
  commands_.push_back(Command(RenderCommand::Kind::DrawRenderers, layer, {}, pass));
}

void RenderCommandList::Blit(const std::string& source, const std::string& destination, int pass) {
  commands_.push_back(Command(RenderCommand::Kind::Blit, source, destination, pass));
}

void RenderCommandList::SetGlobalFloat(const std::string& property, double value) {
  // A float travels in the first channel of the colour value: 0.5 is stored as {0.5, 0, 0, 0}.
  commands_.push_back(Command(RenderCommand::Kind::SetGlobalFloat, property, {}, -1, {value, 0, 0, 0}));
}

void RenderCommandList::SetGlobalVector(const std::string& property, Color value) {
  commands_.push_back(Command(RenderCommand::Kind::SetGlobalVector, property, {}, -1, value));
}

void RenderCommandList::Append(const RenderCommandList& other) {
  // Copies the commands and leaves the other list and both names as they were.
  commands_.insert(commands_.end(), other.commands_.begin(), other.commands_.end());
}

}  // namespace platform
