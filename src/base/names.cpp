/*
 * Supplies names in two ways: built letter by letter from the shared random generator, or read
 * from a numbered list file.
 */
#include "base/names.h"

#include "base/files.h"
#include "base/random.h"
#include "base/text.h"

namespace vanteris {
namespace {

constexpr std::string_view Vowels = "aeiouy";
constexpr std::string_view Consonants = "bcdfghjklmnpqrstvwxz";
// A prefix, then a run of 5 letters.
int PrefixLength(GenreNom kind) {
    switch (kind) {
        case GenreNom::Dieu: return 0;
        case GenreNom::Bulle: return 2;
        case GenreNom::Node: return 4;
        case GenreNom::Pop: return 6;
        case GenreNom::Ville: return 8;
    }
    return 2;  // a kind of no use
}
constexpr int RunLength = 5;

constexpr std::size_t ListedNameLength = 9;
constexpr std::size_t NamesPerList = 1000;

}  // namespace

// Even positions take a consonant, odd ones a vowel: a `Bulle` has 2 + 5 = 7 letters and both
// starts and ends on a consonant.
std::string fnNomAleatoire(GenreNom kind) {
    const int length = PrefixLength(kind) + RunLength;
    std::string name;
    for (int i = 0; i < length; ++i) {
        const std::string_view letters = i % 2 == 0 ? Consonants : Vowels;
        name += letters[Rand() % letters.size()];
    }
    return ToUpper(name.substr(0, 1)) + name.substr(1);
}

std::vector<std::string> ifnChargeNoms(std::string_view baseName, int listNumber) {
    std::vector<std::string> names;
    const auto lines = FileReadDataLines(Format("%s%d.TXT", baseName, listNumber));
    if (!lines) return names;
    for (const std::string& line : *lines) {
        // Blank lines and lines starting with a semicolon don't count towards the limit.
        if (line.empty() || line.starts_with(';')) continue;
        if (names.size() < NamesPerList) names.push_back(line.substr(0, ListedNameLength));
    }
    return names;
}

}  // namespace vanteris
