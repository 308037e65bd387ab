#pragma once

#include "ArticleBase/Foundation/Geometry.h"
#include "ArticleBase/Layout/AvLine.h"

/// A line together with its place in a cell, which finds words by the cell's coordinates.
struct LineInfo {
    AvLine& sLine;
    RECTANGLE sBounds;

    /// The word at nX, or the nearest one.
    [[nodiscard]] WordInLine* GetWordAt(int32_t nX) const {
        WordInLine* psWord = sLine.GetNearestWordAt(SaturatingSubtract(nX, sBounds.left));
        return psWord ? psWord : sLine.GetLastWord();
    }
};
