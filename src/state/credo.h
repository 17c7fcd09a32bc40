#pragma once

#include "base/record_list.h"

namespace vanteris {

// One article of a credo.
struct Credo {
    int iIdent = 0;  // the article's key
    int iValeur = 0;
};

// Sets the key's value, appending the article when it is absent.
void fnAjouteCredo(RecordList<Credo>& credo, int key, int value);
void fnCopieListeCredo(const RecordList<Credo>& source, RecordList<Credo>& destination);
inline void fnSupprimeCredo(RecordList<Credo>& credo, int key) { credo.Remove(key); }

inline auto* ifnRechCredo_Nr(int key, auto& credo) { return SearchByNumber("ifnRechCredo_Nr", key, credo); }

}  // namespace vanteris
