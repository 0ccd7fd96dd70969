#pragma once

#include <string>

namespace platform {

class Engine;
class GameObject;
class Label;

// Builds the plain panels the platform's own stand-in screens are made of, in code.
namespace PanelBuilder {

// A child with a rectangle of the given size at the anchored position.
GameObject& AddChild(Engine& engine, GameObject& parent, const std::string& name, double x, double y,
                     double width, double height);
// A centred black label across the panel at height y, not catching input.
Label& AddLabel(Engine& engine, GameObject& parent, const std::string& name, double y, double font_size);

}  // namespace PanelBuilder

}  // namespace platform
