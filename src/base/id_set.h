#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace vanteris {

// A set of record numbers: the many-to-many link between records. It is walked in insertion order and
// indexed in ascending order. To change a set while walking it, walk a copy.
class Ident {
public:
    Ident() = default;
    Ident(std::initializer_list<int> ids);
    // As if each id were added in turn, but fast however many a file holds.
    static Ident Of(const std::vector<int>& ids);

    auto begin() const { return inserted_.begin(); }
    auto end() const { return inserted_.end(); }
    bool empty() const { return inserted_.empty(); }
    std::size_t size() const { return inserted_.size(); }
    int Count() const { return static_cast<int>(inserted_.size()); }
    const std::vector<int>& Ascending() const { return ascending_; }

    bool Contains(int id) const;
    void Add(int id);
    void Remove(int id);
    void Clear() { *this = {}; }

    bool operator==(const Ident&) const = default;

private:
    std::vector<int> inserted_;
    std::vector<int> ascending_;
};

inline void fnAjouteIdent(Ident& set, int id) { set.Add(id); }
inline void fnSupprimeIdent(Ident& set, int id) { set.Remove(id); }
void fnCopieListeIdent(const Ident& source, Ident& destination);

// The id when the set holds it, else -1.
int ifnRechIdent_Nr(int id, const Ident& set);
// The id at that position (from 1) in ascending order, else -1.
int ifnRechIdent_Pos(int position, const Ident& set);

}  // namespace vanteris
