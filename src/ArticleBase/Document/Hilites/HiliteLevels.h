#pragma once

#include "ArticleBase/Layout/HiliteRange.h"

#include <string>

class StateContainer;

// How one section's highlights are laid out in the levels of a state container. Both functions
// leave the container in the level where they found it.

struct StoredHilites {
    std::string sKey;
    HiliteRangeList sRanges;
};

/// Reads the level of that name. Ranges that are missing or make no sense are left out, and so are
/// those numbered at or above a count that is a number.
[[nodiscard]] StoredHilites LoadEntry(StateContainer& sContainer, const std::string& sLevel);

/// All that a level holds, whatever its key, for a write that must keep it.
struct LevelContents {
    HiliteRangeList sRanges;
    /// False when anything in the level is damaged; a level that is not there is whole.
    bool bWhole = true;
};

/// Reads every numbered level of the level of that name, whatever its count and its key say.
[[nodiscard]] LevelContents ReadLevel(StateContainer& sContainer, const std::string& sLevel);

/// Writes a level named sKey, which must not be there yet.
void SaveEntry(StateContainer& sContainer, const std::string& sKey, const HiliteRangeList& sRanges);
