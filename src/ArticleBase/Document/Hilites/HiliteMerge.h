#pragma once

#include "ArticleBase/Layout/HiliteRange.h"

#include <cstdint>

/// The list that a section's stored runs become when the reader has turned sShown into sChanged.
///
/// A run marks the words that start from its R1 to its R2, so a list is read as a colour for each
/// offset. Below nShownEnd, where the reader saw sShown, an offset whose colour the reader changed
/// takes it from sChanged; every other offset keeps the colour that sStored gives it. What the
/// cell never showed, because it lay beyond its text or was not in the list it was given, is thus
/// kept as it is. Overlapping runs of sStored count in their order. The result is ordered and
/// does not overlap; neighbouring pieces of one colour are joined.
[[nodiscard]] HiliteRangeList MergeHilites(const HiliteRangeList& sStored,
                                           const HiliteRangeList& sShown,
                                           const HiliteRangeList& sChanged, uint64_t nShownEnd);

/// Both lists in one: where sOver has a colour it counts, elsewhere sUnder does.
[[nodiscard]] HiliteRangeList JoinHilites(const HiliteRangeList& sUnder,
                                          const HiliteRangeList& sOver);
