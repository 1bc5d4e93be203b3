#pragma once
// A map that iterates in the order its keys were first inserted, for results read by name and
// shown in feed order.
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace hn {

template <class Key, class T> class OrderedMap {
  public:
    using Entry = std::pair<Key, T>;

    // Adds a new key at the end; false, and nothing changed, when the key is already there.
    bool insert(Key key, T value) {
        if (index_.count(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // Sets the value of a key, keeping its place; a new key goes at the end.
    void set(Key key, T value) {
        auto found = index_.find(key);
        if (found != index_.end()) {
            entries_[found->second].second = std::move(value);
            return;
        }
        insert(std::move(key), std::move(value));
    }
    bool contains(const Key& key) const { return index_.count(key) != 0; }
    const T* find(const Key& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    T value(const Key& key, T fallback = T()) const {
        const T* v = find(key);
        return v ? *v : fallback;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& at(std::size_t position) const { return entries_[position]; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
    std::map<Key, std::size_t> index_;
};

} // namespace hn
