#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vanteris {

// What a name is for decides its length: 5, 7, 9, 11 and 13 letters.
enum class GenreNom { Dieu = 1, Bulle, Node, Pop, Ville };

// A pronounceable name, at one random draw a letter.
std::string fnNomAleatoire(GenreNom kind);

// The names of the data file <base name><list number>.TXT: at most 1000, cut to 9 characters.
std::vector<std::string> ifnChargeNoms(std::string_view baseName, int listNumber);

}  // namespace vanteris
