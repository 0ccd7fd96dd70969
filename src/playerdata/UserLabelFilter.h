#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "playerdata/IUserLabelFilter.h"

namespace escape {

// A filter over labels of type T with a check method named by text. The method text is the method's name
// (case-sensitive) or its number; an unknown text gives the first method, with a warning. Without targets, or
// without a label of type T, nothing passes.
template <typename T>
class UserLabelFilter : public IUserLabelFilter {
 public:
  const std::string& Name() const override { return name_; }
  const std::string& Field() const override { return field_; }
  bool CheckIfItPasses(const IReadonlyUserLabels& labels) const override {
    T value{};
    if (targets_.empty() || !labels.TryGetLabel<T>(field_, value)) {
      return false;
    }
    return Passes(value);
  }

  std::string GetFilterMethod() const { return std::string(method_names_[method_]); }
  void SetFilterMethod(std::string_view method) {
    const std::optional<int> parsed = ParseMethod(method, method_names_);
    if (!parsed) {
      platform::Log::Warning("label filter ", name_, ": unknown method \"", method, "\"; using ",
                             method_names_.front());
    }
    method_ = parsed.value_or(0);
  }

  // The method's number, or nothing when the text names none of the methods.
  static std::optional<int> ParseMethod(std::string_view method, std::span<const std::string_view> names) {
    for (std::size_t index = 0; index < names.size(); ++index) {
      if (names[index] == method) {
        return static_cast<int>(index);
      }
    }
    int number = -1;
    const auto [end, error] = std::from_chars(method.data(), method.data() + method.size(), number);
    if (error == std::errc() && end == method.data() + method.size() && number >= 0 &&
        number < static_cast<int>(names.size())) {
      return number;
    }
    return std::nullopt;
  }

 protected:
  UserLabelFilter(std::string name, std::string field, std::vector<T> targets, std::string_view method,
                  std::span<const std::string_view> method_names)
      : name_(std::move(name)),
        field_(std::move(field)),
        targets_(std::move(targets)),
        method_names_(method_names) {
    SetFilterMethod(method);
  }

  virtual bool Passes(const T& value) const = 0;
  int Method() const { return method_; }
  const std::vector<T>& Targets() const { return targets_; }

 private:
  std::string name_;
  std::string field_;
  std::vector<T> targets_;
  std::span<const std::string_view> method_names_;
  int method_ = 0;
};

}  // namespace escape
