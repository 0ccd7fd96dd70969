/*
 * Decides whether a text label matches one of the filter's targets. Passes lower-cases the label
 * once and each target as it is tried, then hands both to Test, which applies the chosen
 * comparison.
 */
#include "playerdata/StringNumberLabelFilter.h"

#include <algorithm>
#include <cctype>

namespace escape {
namespace {

std::string Folded(std::string_view text) {
  std::string folded(text);
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return folded;
}

// Expects both texts already folded. For the label "us-west" and the target "us",
// LabelContainTarget and LabelStartWithTarget hold, while Full and both Target... methods fail.
bool Test(StringNumberLabelFilter::CheckMethodType method, const std::string& label,
          const std::string& target) {
  using Method = StringNumberLabelFilter::CheckMethodType;
  switch (method) {
    case Method::Full:
      return label == target;
    case Method::LabelContainTarget:
      return label.find(target) != std::string::npos;
    case Method::TargetContainLabel:
      return target.find(label) != std::string::npos;
    case Method::LabelStartWithTarget:
      return label.starts_with(target);
    case Method::TargetStartWithLabel:
      return target.starts_with(label);
  }
  // Reached only by a value outside the enumeration, which matches nothing.
  return false;
}

}  // namespace

bool StringNumberLabelFilter::Passes(const std::string& value) const {
  if (value.empty()) {
    return false;
  }
  const std::string label = Folded(value);
  // An empty target would be contained in, and start, every label.
  return std::any_of(Targets().begin(), Targets().end(), [this, &label](const std::string& target) {
    return !target.empty() && Test(CheckMethod(), label, Folded(target));
  });
}

}  // namespace escape
