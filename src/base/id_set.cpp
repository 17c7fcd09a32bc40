/*
 * Holds the same ids twice, in one vector in order of insertion for walks and in a sorted one for
 * binary search. Both change together, and an id stands once in each.
 */
#include "base/id_set.h"

#include <algorithm>

#include "base/record_list.h"

namespace vanteris {

Ident::Ident(std::initializer_list<int> ids) {
    for (int id : ids) Add(id);
}

// Sorts once instead of inserting id by id, then walks the input again to keep the first
// appearance of each. For 7, 3, 7 the sorted ids are 3, 7, the ranks 1, 0, 1 and the walk order 7,
// 3.
Ident Ident::Of(const std::vector<int>& ids) {
    Ident set;
    std::vector<int>& ascending = set.ascending_ = ids;
    std::ranges::sort(ascending);
    ascending.erase(std::unique(ascending.begin(), ascending.end()), ascending.end());

    std::vector<bool> seen(ascending.size());
    set.inserted_.reserve(ascending.size());
    for (int id : ids) {
        const auto rank = std::ranges::lower_bound(ascending, id) - ascending.begin();
        if (!seen[rank]) set.inserted_.push_back(id);
        seen[rank] = true;
    }
    return set;
}

bool Ident::Contains(int id) const { return std::ranges::binary_search(ascending_, id); }

void Ident::Add(int id) {
    IdleTick();
    const auto place = std::ranges::lower_bound(ascending_, id);
    if (place != ascending_.end() && *place == id) return;
    ascending_.insert(place, id);
    inserted_.push_back(id);
}

void Ident::Remove(int id) {
    IdleTick();
    std::erase(inserted_, id);
    std::erase(ascending_, id);
}

void fnCopieListeIdent(const Ident& source, Ident& destination) {
    for (int id : source) destination.Add(id);
}

int ifnRechIdent_Nr(int id, const Ident& set) {
    CheckSearchKey("ifnRechIdent_Nr", id);
    return set.Contains(id) ? id : -1;
}

// After adding 7 and then 3, position 1 gives 3.
int ifnRechIdent_Pos(int position, const Ident& set) {
    CheckSearchKey("ifnRechIdent_Pos", position);
    return position >= 1 && position <= set.Count() ? set.Ascending()[position - 1] : -1;
}

}  // namespace vanteris
