#pragma once

// The interface strings of the current language: LOCAL\L<n>\text.txt, one "label|text" a line. Only a text's
// position gives its number.

#include <string>

#include "ui/ui_strings.h"

namespace vanteris {

void LoadUiText();
void FreeUiText();

// By `UiString`. One that the file lacks or leaves blank is empty, and reported as missing data.
const std::string& UiText(int number);

}  // namespace vanteris
