#pragma once

#include <map>
#include <optional>
#include <string>

namespace escape {

// The configuration files a segment loads in place of others, by full configuration path.
class UserRule {
 public:
  explicit UserRule(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  // False when the path already has a replacement.
  bool AddReplacement(const std::string& origin, std::string replacement) {
    return string_replacements_.emplace(origin, std::move(replacement)).second;
  }
  // Exact, case-sensitive match.
  std::optional<std::string> GetReplacement(const std::string& origin) const {
    const auto it = string_replacements_.find(origin);
    return it == string_replacements_.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  const std::map<std::string, std::string>& Replacements() const { return string_replacements_; }

 private:
  std::string name_;
  std::map<std::string, std::string> string_replacements_;
};

}  // namespace escape
