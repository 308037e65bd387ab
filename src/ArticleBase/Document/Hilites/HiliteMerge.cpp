#include "ArticleBase/Document/Hilites/HiliteMerge.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

namespace {

constexpr uint32_t NO_COLOR = 0;

/// A stretch of offsets of one colour, from nFrom up to nTo, which it leaves out.
struct Piece {
    uint64_t nFrom;
    uint64_t nTo;
    uint32_t nColor;
};

uint64_t GetEnd(const HiliteRange& sRange) {
    return uint64_t{sRange.R2} + 1;
}

/// The colour of every offset as a list gives it, where the first run that covers an offset
/// counts: ordered pieces that do not overlap. A list read from a damaged file may hold runs out
/// of order or on top of each other, so the runs are laid down one by one into the gaps that those
/// before them left. What is covered so far is kept as stretches joined whatever their colour, so
/// that each run passes over few of them, and the whole takes n log n for n runs.
std::vector<Piece> Flatten(const HiliteRangeList& sRanges) {
    std::vector<Piece> asPieces;
    std::map<uint64_t, uint64_t> sCovered; // From the start of a stretch to its end.
    for (const HiliteRange& sRange : sRanges) {
        const uint64_t nRunFrom = sRange.R1;
        const uint64_t nRunTo = GetEnd(sRange);
        if (nRunFrom >= nRunTo)
            continue;
        uint64_t nFrom = nRunFrom;
        uint64_t nTo = nRunTo;
        auto psStretch = sCovered.upper_bound(nFrom);
        if (psStretch != sCovered.begin() && std::prev(psStretch)->second >= nFrom)
            --psStretch;
        // The gaps between the stretches that the run meets are its own; the stretches and the
        // run then become one.
        uint64_t nGap = nFrom;
        while (psStretch != sCovered.end() && psStretch->first <= nRunTo) {
            if (psStretch->first > nGap)
                asPieces.push_back({nGap, psStretch->first, sRange.T});
            nGap = std::max(nGap, psStretch->second);
            nFrom = std::min(nFrom, psStretch->first);
            nTo = std::max(nTo, psStretch->second);
            psStretch = sCovered.erase(psStretch);
        }
        if (nGap < nRunTo)
            asPieces.push_back({nGap, nRunTo, sRange.T});
        sCovered.emplace(nFrom, nTo);
    }
    std::ranges::sort(asPieces, {}, &Piece::nFrom);
    return asPieces;
}

/// Tells the colour of ever greater offsets, one list's pieces passed once.
class ColorCursor {
public:
    explicit ColorCursor(const HiliteRangeList& sRanges) : asPieces(Flatten(sRanges)) {}

    /// Not smaller than the offset asked for before.
    [[nodiscard]] uint32_t GetColorAt(uint64_t nOffset) {
        while (nNext < asPieces.size() && asPieces[nNext].nTo <= nOffset)
            ++nNext;
        if (nNext < asPieces.size() && asPieces[nNext].nFrom <= nOffset)
            return asPieces[nNext].nColor;
        return NO_COLOR;
    }

    void AddBounds(std::vector<uint64_t>& sBounds) const {
        for (const Piece& sPiece : asPieces) {
            sBounds.push_back(sPiece.nFrom);
            sBounds.push_back(sPiece.nTo);
        }
    }

private:
    std::vector<Piece> asPieces;
    size_t nNext = 0;
};

} // namespace

HiliteRangeList MergeHilites(const HiliteRangeList& sStored, const HiliteRangeList& sShown,
                             const HiliteRangeList& sChanged, uint64_t nShownEnd) {
    ColorCursor sStoredColors(sStored);
    ColorCursor sShownColors(sShown);
    ColorCursor sChangedColors(sChanged);

    // Between two neighbouring bounds every list has one colour.
    std::vector<uint64_t> sBounds{nShownEnd};
    sStoredColors.AddBounds(sBounds);
    sShownColors.AddBounds(sBounds);
    sChangedColors.AddBounds(sBounds);
    std::ranges::sort(sBounds);
    sBounds.erase(std::unique(sBounds.begin(), sBounds.end()), sBounds.end());

    HiliteRangeList sMerged;
    bool bJoinable = false;
    for (size_t nIndex = 0; nIndex + 1 < sBounds.size(); ++nIndex) {
        const uint64_t nFrom = sBounds[nIndex];
        const uint64_t nTo = sBounds[nIndex + 1];
        const uint32_t nChanged = sChangedColors.GetColorAt(nFrom);
        const uint32_t nShown = sShownColors.GetColorAt(nFrom);
        const uint32_t nStored = sStoredColors.GetColorAt(nFrom);
        const bool bByReader = nFrom < nShownEnd && nShown != nChanged;
        const uint32_t nColor = bByReader ? nChanged : nStored;
        if (nColor == NO_COLOR) {
            bJoinable = false;
            continue;
        }
        const auto nLast = static_cast<uint32_t>(nTo - 1);
        if (bJoinable && sMerged.back().T == nColor)
            sMerged.back().R2 = nLast;
        else
            sMerged.push_back({static_cast<uint32_t>(nFrom), nLast, nColor});
        bJoinable = true;
    }
    return sMerged;
}

HiliteRangeList JoinHilites(const HiliteRangeList& sUnder, const HiliteRangeList& sOver) {
    return MergeHilites(sUnder, {}, sOver, UINT64_MAX);
}
