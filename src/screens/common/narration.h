#pragma once

#include <string_view>

namespace vanteris {

class Ecran;

// Starts the voice of that id and shows its message until it is dismissed, each as far as its option is on.
// A close request ends the message, and is left for the screen's next poll.
void Narrate(Ecran& screen, std::string_view id);

}  // namespace vanteris
