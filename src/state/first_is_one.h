#pragma once

#include "base/record_list.h"

namespace vanteris {

// The common add, except that the first record of a list is always number 1. Returns the number.
template <class T>
int AddFirstAsOne(RecordList<T>& list, T record) {
    if (list.empty()) record.iIdent = 1;
    return list.Add(std::move(record)).iIdent;
}

}  // namespace vanteris
