#pragma once

#include <vector>

/// A box on a printed page, in inches.
struct PageArea {
    float fLeft = 0;
    float fTop = 0;
    float fWidth = 0;
    float fHeight = 0;
};

/// How an article is put on paper. All lengths are in inches.
struct PageFormat {
    /// The size of each area.
    float fWidth = 0;
    float fHeight = 0;
    float fFontSizeMultiplier = 0;
    /// Of the frame around each area.
    float fBorderWidth = 0;
    /// The text flows through these in turn, on each page.
    std::vector<PageArea> asAreas;
    /// Where the copyright notice goes.
    PageArea sCopyrightArea;
};
