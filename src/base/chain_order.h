#pragma once

// The order of a list sorted by a key, for the stores that can be walked either way.

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/record_list.h"

namespace vanteris {

// How a search by position counts.
enum class Parcours { Insertion, Trie };

// The records by ascending member `key`. One goes after its equals when their key is above
// that of the list's first record, and otherwise before them.
template <class List, class Key>
auto InChainOrder(List& list, Key key) {
    std::vector<decltype(list.First())> chain;
    const auto keyOf = [&](const auto* record) { return record->*key; };
    for (auto& record : list) {
        const auto value = keyOf(&record);
        chain.insert(keyOf(list.First()) < value ? std::ranges::upper_bound(chain, value, {}, keyOf)
                                                 : std::ranges::lower_bound(chain, value, {}, keyOf),
                     &record);
    }
    return chain;
}

template <class T, class Key>
T* SearchByPosition(std::string_view search, int position, RecordList<T>& list, Parcours parcours, Key key) {
    T* inserted = SearchByPosition(search, position, list);
    return inserted && parcours == Parcours::Trie ? InChainOrder(list, key)[position - 1] : inserted;
}

}  // namespace vanteris
