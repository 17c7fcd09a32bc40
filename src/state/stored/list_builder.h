#pragma once

#include <limits>
#include <map>

#include "state/stored/blocks.h"

namespace vanteris::stored {

int& NumberOf(auto& record) { return record.iIdent; }
inline int& NumberOf(Foi& foi) { return foi.iIdDieu; }

// Builds the list that adding each record to its store would give. A store walks its list at every add, which
// a long block would turn into a hang; this keeps an index instead.
template <class T>
class ListBuilder {
public:
    // False when no number is left for the record.
    bool Add(T&& record) {
        int& number = NumberOf(record);
        if (TakesNextNumber(number)) {
            const int highest = index_.empty() ? 0 : std::max(0, index_.rbegin()->first);
            if (highest == std::numeric_limits<int>::max()) return false;
            number = highest + 1;
        }
        T*& stored = index_[number];
        if (stored && Rule != Numbering::KeyedMoving) {
            *stored = std::move(record);
        } else {
            stored = &list_.Append(std::move(record));
        }
        return true;
    }

    RecordList<T> Finish() && {
        if (Rule == Numbering::KeyedMoving) {
            list_.RemoveIf([this](T& record) { return index_.at(NumberOf(record)) != &record; });
        }
        return std::move(list_);
    }

private:
    static constexpr Numbering Rule = TypeOf<T>().numbering;

    bool TakesNextNumber(int number) const {
        switch (Rule) {
            case Numbering::Keyed:
            case Numbering::KeyedMoving: return false;
            case Numbering::KeyedFromOne: return index_.empty();
            case Numbering::Common: return number < 0;
            case Numbering::FromOne: return index_.empty() || number < 0;
            case Numbering::Consecutive: return index_.empty() ? number < 0 : !index_.contains(number);
            case Numbering::Anew: break;
        }
        return true;
    }

    RecordList<T> list_;
    std::map<int, T*> index_;
};

}  // namespace vanteris::stored
