#pragma once

#include <string_view>

/// Opens an article and does to it what a reader might. The input's first line says what: one
/// character that chooses the memory mode, then three for each action, of which the first names it
/// and the others are its arguments. The rest of the input is the article's markup.
void FuzzReaderActions(std::string_view sInput);
