#pragma once
// The keys of the per-group analysis: one per group and booklet met in a
// run, in the order met, so that a key's position never changes during the
// run. Keys compare exactly, as the frequency table's index does, so a key
// and the rows written under it always agree.
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace reports {

class GroupKeyList {
 public:
  // The key's position, appended at the end when it is new.
  std::size_t place(const std::string& group, const std::string& booklet) {
    auto [it, added] = positions_.try_emplace({group, booklet}, keys_.size());
    if (added) keys_.push_back(&it->first);
    return it->second;
  }
  std::size_t size() const { return keys_.size(); }
  const std::string& group(std::size_t position) const { return keys_[position]->first; }
  const std::string& booklet(std::size_t position) const { return keys_[position]->second; }
  // The group followed directly by the booklet ("104B").
  std::string text(std::size_t position) const { return group(position) + booklet(position); }
  void clear() {
    keys_.clear();
    positions_.clear();
  }

 private:
  // Kept apart rather than joined, so that no two groups and booklets can
  // ever share a key however long their texts are.
  std::map<std::pair<std::string, std::string>, std::size_t> positions_;
  std::vector<const std::pair<std::string, std::string>*> keys_;
};

}  // namespace reports
