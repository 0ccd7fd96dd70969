#pragma once

#include <string>
#include <vector>

namespace escape {

// One registered tag found in a typed text. Indices are byte positions in the cleaned text.
struct RichTagInfo {
  std::string type;
  int startIndex = 0;
  // Where its closing tag stood; -1 for a single or unclosed tag.
  int endIndex = -1;
  std::vector<std::string> value;
  // Paired tags open when it opened.
  int nestLayer = 0;
};

// A span of a paired tag: from its start to its end, both positions in the cleaned text.
struct RichTagRange {
  int start = 0;
  int end = 0;
  bool operator==(const RichTagRange&) const = default;
};

}  // namespace escape
