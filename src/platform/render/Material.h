#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/math/Color.h"

namespace platform {

// A material a shape draws with besides its own colour: a name and the properties set on it. The shape
// drawing reads one pair of them: a colour "_OutlineColor" with a width "_OutlineWidth" above 0 draws the
// shape with an outline of that many pixels in that colour; the others are kept for whoever set them.
class Material {
 public:
  static constexpr const char* kOutlineColor = "_OutlineColor";
  static constexpr const char* kOutlineWidth = "_OutlineWidth";

  explicit Material(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  void SetColor(const std::string& property, Color color) { colors_[property] = color; }
  void SetFloat(const std::string& property, double value) { floats_[property] = value; }
  // Nothing when the property was never set.
  std::optional<Color> GetColor(const std::string& property) const;
  std::optional<double> GetFloat(const std::string& property) const;

 private:
  std::string name_;
  std::map<std::string, Color> colors_;
  std::map<std::string, double> floats_;
};

}  // namespace platform
