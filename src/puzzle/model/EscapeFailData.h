#pragma once

#include <vector>

namespace escape {

// The dead pool: men that found neither a goal box nor a seat, oldest first.
class EscapeFailData {
 public:
  void AddContent(int action_id, int man_id);
  // A copy, oldest first.
  std::vector<int> GetAll() const { return dead_list_; }
  // Removes the first occurrence; nothing when absent.
  void RemoveContent(int man_id);

 private:
  std::vector<int> dead_list_;
};

}  // namespace escape
