#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace escape {

// One value for a "{0}"-style placeholder. Whole numbers remember their value so that a "{0:00}" placeholder
// can pad them with zeros; everything else is shown as its text.
class FormatArgument {
 public:
  FormatArgument(std::string text) : text_(std::move(text)) {}
  FormatArgument(std::string_view text) : text_(text) {}
  FormatArgument(const char* text) : text_(text) {}
  template <std::integral Integer>
  requires(!std::same_as<Integer, bool> && !std::same_as<Integer, char>) FormatArgument(Integer value)
      : text_(std::to_string(value)), integer_(static_cast<long long>(value)) {}
  FormatArgument(double value);

  const std::string& Text() const { return text_; }
  // The text formatted by a placeholder's format part (what follows ':'); the plain text when the part is not
  // one this formatter knows.
  std::string Formatted(std::string_view format) const;

 private:
  std::string text_;
  std::optional<long long> integer_;
};

}  // namespace escape
