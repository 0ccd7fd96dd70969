#pragma once

namespace escape {

class ExtendDictionary {
 public:
  // The key's value; a default-made value is added under the key first when it is absent.
  template <typename Map, typename Key>
  static auto& GetOrCreate(Map& dictionary, const Key& key) {
    return dictionary.try_emplace(key).first->second;
  }
};

}  // namespace escape
