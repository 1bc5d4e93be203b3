#pragma once
// A small map that keeps its keys in the order they were first stored; storing under an existing
// key replaces the value in place. Meant for the handful of entries of one race.

#include <algorithm>
#include <utility>
#include <vector>

namespace hoofnote::formmodel {

template <typename Key, typename Value> class InsertionMap {
  public:
    using Entry = std::pair<Key, Value>;

    template <typename K> const Value* Find(const K& key) const {
        const auto it =
            std::find_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) { return e.first == key; });
        return it == m_Entries.end() ? nullptr : &it->second;
    }
    template <typename K> void Set(const K& key, Value value) {
        const auto it =
            std::find_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) { return e.first == key; });
        if (it != m_Entries.end())
            it->second = std::move(value);
        else
            m_Entries.emplace_back(Key(key), std::move(value));
    }
    template <typename K> void Remove(const K& key) {
        std::erase_if(m_Entries, [&](const Entry& e) { return e.first == key; });
    }
    void Clear() { m_Entries.clear(); }
    const std::vector<Entry>& Entries() const { return m_Entries; }
    bool Empty() const { return m_Entries.empty(); }
    std::size_t Size() const { return m_Entries.size(); }

    friend bool operator==(const InsertionMap&, const InsertionMap&) = default;

  private:
    std::vector<Entry> m_Entries;
};

} // namespace hoofnote::formmodel
