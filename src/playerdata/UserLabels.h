#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace escape {

// A label's value: none, a whole number, a decimal number or a text.
using UserLabelValue = std::variant<std::monostate, int, float, std::string>;
using UserLabelEntries = std::vector<std::pair<std::string, UserLabelValue>>;

// Read access to a set of labels, for filters.
class IReadonlyUserLabels {
 public:
  virtual ~IReadonlyUserLabels() = default;
  // In the order first set.
  virtual const UserLabelEntries& Labels() const = 0;
  // Null when the field has no label.
  virtual const UserLabelValue* FindLabel(std::string_view field) const = 0;

  // True only when the field holds a value of type T (none never is); otherwise value becomes T's default.
  template <typename T>
  bool TryGetLabel(std::string_view field, T& value) const {
    const UserLabelValue* found = FindLabel(field);
    if (const T* typed = found != nullptr ? std::get_if<T>(found) : nullptr) {
      value = *typed;
      return true;
    }
    value = T{};
    return false;
  }
};

class UserLabels final : public IReadonlyUserLabels {
 public:
  const UserLabelEntries& Labels() const override { return labels_; }
  const UserLabelValue* FindLabel(std::string_view field) const override;
  // Sets or overwrites.
  void SetValue(std::string_view field, UserLabelValue value);
  // Null when absent.
  const UserLabelValue* GetLabel(std::string_view field) const { return FindLabel(field); }
  void Clear() { labels_.clear(); }

  // The value as a text: empty for none.
  static std::string ValueText(const UserLabelValue& value);

 private:
  UserLabelEntries labels_;
};

}  // namespace escape
