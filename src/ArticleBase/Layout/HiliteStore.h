#pragma once

#include "ArticleBase/Layout/HiliteRange.h"

#include <cstdint>
#include <string>

/// Where cells leave the reader's highlights. A section's list is replaced by calling the
/// operations in the order in which they stand here, AddRange once for each run.
class HiliteStore {
public:
    virtual ~HiliteStore() = default;

    virtual void SetCurrentSection(const std::string& sName) = 0;
    /// What the cell was given of the stored list, and the offset below which its text is laid
    /// out: the store takes as the reader's changes only what differs from it there.
    virtual void SetShownList(const HiliteRangeList& sList, uint64_t nShownEnd) = 0;
    virtual void ClearCurrentList() = 0;
    virtual void AddRange(const HiliteRange& sRange) = 0;
    virtual void CommitCurrentList() = 0;
};
