#include "state/credo.h"

namespace vanteris {

void fnAjouteCredo(RecordList<Credo>& credo, int key, int value) {
    // Not `Add`, which would give a negative key a new number.
    Credo* article = credo.Find(key);
    (article ? *article : credo.Append({key})).iValeur = value;
}

void fnCopieListeCredo(const RecordList<Credo>& source, RecordList<Credo>& destination) {
    for (const Credo& article : source) fnAjouteCredo(destination, article.iIdent, article.iValeur);
}

}  // namespace vanteris
