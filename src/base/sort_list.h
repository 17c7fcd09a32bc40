#pragma once

#include <vector>

namespace vanteris {

struct Tri {
    int iIdent = -1;
    double dCle1 = 0;
    double dCle2 = 0;
    double dCle3 = 0;
};

enum class OrdreTri { Insertion = 0, Croissant = 4, Decroissant = 5 };

// Numbers ordered by three keys. Where an entry falls among its equals depends on which side of them the
// oldest entry lies, and the rules pick winners by it: this is not a stable sort.
class ListeTri {
public:
    bool empty() const { return inserted_.empty(); }
    int Count() const { return static_cast<int>(inserted_.size()); }
    std::vector<Tri> InOrder(OrdreTri order) const;
    // Positions count from 1; null outside the list. Valid until the list changes.
    const Tri* At(int position, OrdreTri order) const;
    const Tri* Find(int number) const;

    // Replaces an entry of the same number.
    void Add(const Tri& entry);
    void Remove(int number);
    void Clear() { *this = {}; }

private:
    std::vector<Tri> inserted_;
    std::vector<Tri> ascending_;
};

inline void fnAjouteTri(ListeTri& list, double dCle1, double dCle2, double dCle3, int number) {
    list.Add({number, dCle1, dCle2, dCle3});
}
inline void fnSupprimeTri(ListeTri& list, int number) { list.Remove(number); }

const Tri* ifnRechTri_Nr(int number, const ListeTri& list);
// The number of the entry at that position, else -1.
int ifnRechTri_Pos(int position, const ListeTri& list, OrdreTri order);
// The position of the first entry with these keys, else -1.
int ifnRechTri_Data(double dCle1, double dCle2, double dCle3, const ListeTri& list, OrdreTri order);

}  // namespace vanteris
