/*
 * Keeps numbered entries in two orders at once, the order of insertion and an ascending chain over
 * three keys, and looks them up by number, position or keys. Adding an entry walks the chain from
 * the oldest one to find its place, so the history of the list affects the order of equals. Both
 * vectors hold the same numbers, each once, and lookups by position rely on that. The free
 * functions wrap the list and turn a failed search for a position or number into -1.
 */
#include "base/sort_list.h"

#include <algorithm>
#include <array>

#include "base/record_list.h"
#include "base/saturate.h"
#include "base/settings.h"
#include "base/text.h"
#include "platform/system.h"

namespace vanteris {
namespace {

constexpr std::array Keys = {&Tri::dCle1, &Tri::dCle2, &Tri::dCle3};

bool SharesKeys(const Tri& a, const Tri& b, std::size_t count) {
    return std::all_of(Keys.begin(), Keys.begin() + count, [&](auto key) { return a.*key == b.*key; });
}

// One walk per key, each from where the last one stopped and only over entries that share the keys before
// it. A walk passes its equals, so the direction of the last one decides a tie.
std::ptrdiff_t PlaceInChain(const std::vector<Tri>& chain, std::ptrdiff_t anchor, const Tri& entry) {
    // The chain must not be empty and `anchor` must be a valid index.
    bool upward = false;
    // Once the anchor differs from the entry in an earlier key, later keys cannot matter. With
    // first keys 2 and 8, an entry of 5 and the anchor on 2, the loop ends after one key and the
    // entry goes to index 1.
    for (std::size_t depth = 0; depth < Keys.size() && SharesKeys(chain[anchor], entry, depth); ++depth) {
        const auto key = Keys[depth];
        upward = chain[anchor].*key < entry.*key;
        const int step = upward ? 1 : -1;
        for (auto next = anchor + step; next >= 0 && next < std::ssize(chain); next += step) {
            const bool passes = upward ? chain[next].*key <= entry.*key : chain[next].*key >= entry.*key;
            if (!passes || !SharesKeys(chain[next], entry, depth)) break;
            anchor = next;
        }
    }
    // Third keys 1 (oldest) and 4, other keys equal: a new 4 walks upward and lands after the old
    // 4. Had the oldest been a 9, it would land before it.
    return upward ? anchor + 1 : anchor;
}

}  // namespace

std::vector<Tri> ListeTri::InOrder(OrdreTri order) const {
    if (order == OrdreTri::Decroissant) return {ascending_.rbegin(), ascending_.rend()};
    return order == OrdreTri::Croissant ? ascending_ : inserted_;
}

const Tri* ListeTri::At(int position, OrdreTri order) const {
    if (position < 1 || position > Count()) return nullptr;
    if (order == OrdreTri::Decroissant) return &ascending_[Count() - position];
    return &(order == OrdreTri::Croissant ? ascending_ : inserted_)[position - 1];
}

const Tri* ListeTri::Find(int number) const {
    const auto found = std::ranges::find(inserted_, number, &Tri::iIdent);
    return found == inserted_.end() ? nullptr : &*found;
}

void ListeTri::Add(const Tri& entry) {
    // Dropping the old entry first keeps numbers unique and makes a replaced entry the newest.
    Remove(entry.iIdent);
    std::ptrdiff_t place = 0;
    if (!empty()) {
        const auto oldest = std::ranges::find(ascending_, inserted_.front().iIdent, &Tri::iIdent);
        place = PlaceInChain(ascending_, oldest - ascending_.begin(), entry);
    }
    ascending_.insert(ascending_.begin() + place, entry);
    inserted_.push_back(entry);
}

void ListeTri::Remove(int number) {
    IdleTick();
    const auto numbered = [number](const Tri& entry) { return entry.iIdent == number; };
    if (std::erase_if(inserted_, numbered) > 0) std::erase_if(ascending_, numbered);
}

const Tri* ifnRechTri_Nr(int number, const ListeTri& list) {
    CheckSearchKey("ifnRechTri_Nr", number);
    return list.Find(number);
}

int ifnRechTri_Pos(int position, const ListeTri& list, OrdreTri order) {
    CheckSearchKey("ifnRechTri_Pos", position);
    const Tri* entry = list.At(position, order);
    return entry ? entry->iIdent : -1;
}

int ifnRechTri_Data(double dCle1, double dCle2, double dCle3, const ListeTri& list, OrdreTri order) {
    if (cDebug > 0 && (dCle1 < 0 || dCle2 < 0 || dCle3 < 0)) {
        platform::ShowBox("ifnRechTri_Data",
                          Format("Erreur sur parametre de recherche : %d, %d, %d", Saturate(dCle1),
                                 Saturate(dCle2), Saturate(dCle3)),
                          platform::BoxKind::Information);
    }
    // The -1 is a placeholder: the number takes no part in the comparison, which is exact on all
    // three keys.
    const Tri wanted{-1, dCle1, dCle2, dCle3};
    for (int position = 1; position <= list.Count(); ++position) {
        if (SharesKeys(*list.At(position, order), wanted, Keys.size())) return position;
    }
    return -1;
}

}  // namespace vanteris
