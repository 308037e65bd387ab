#pragma once

#include "ArticleBase/Layout/AvCell.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

class ArticleSectionList;
class HTMLArticle;

/// The root cell: the one cell that an article draws, scrolls and searches.
///
/// It lays nothing out itself. It shows the items, lines and labels of an unbroken range of section
/// cells, which it moves in whole, one at a time, outward from a start section. A section that
/// cannot be made ends the range on its side.
class ArticleCell final : public AvCell {
public:
    /// A loaded section, and the y at which it starts.
    struct PlacedSection {
        int32_t nIndex = 0;
        int32_t lTop = 0;
    };

    /// The cells of the sections that it has moved in must outlive it.
    ArticleCell(HTMLArticle& _sArticle, const ArticleSectionList& _sSections, int32_t _nStartIndex);

    /// Appends sections until the content reaches beyond lY; 0 loads the whole article.
    void LoadCellsUpTo(int32_t lY);
    void LoadAllCells();
    /// False when there is no further section on that side.
    bool LoadNextCell();
    bool LoadPreviousCell();

    [[nodiscard]] bool HasSections() const { return nFirstLoaded != NONE; }
    /// Both need HasSections.
    [[nodiscard]] int32_t GetFirstLoaded() const { return nFirstLoaded; }
    [[nodiscard]] int32_t GetLastLoaded() const { return nLastLoaded; }
    [[nodiscard]] bool HoldsSection(int32_t nIndex) const;
    /// Nothing more will be appended.
    [[nodiscard]] bool IsLastCellLoaded() const;
    /// How far the content has moved down for sections put above it.
    [[nodiscard]] int32_t GetPrependedHeight() const { return lPrependedHeight; }

    /// Nothing below the loaded content.
    [[nodiscard]] std::optional<PlacedSection> FindSectionAt(int32_t lY) const;
    /// The y that lies that fraction of the way down a loaded section.
    [[nodiscard]] int32_t GetYInSection(int32_t nIndex, double fFraction) const;
    /// The top of the first line that holds the offset. Every section counts its text from 0.
    [[nodiscard]] std::optional<int32_t> FindTextOffset(uint32_t nOffset) const;

    [[nodiscard]] const std::string& GetTitle() const { return sTitle; }
    void DumpLines(std::ostream& sOut) const;

    /// Takes the next section on alternate sides, builds it for a time slice, and moves it in once
    /// it is complete.
    bool DoIdleWork(bool& bMore) override;
    bool BuildMore(int32_t nYLimit, const std::string* psStopLabel, uint32_t nDeadline) override;
    std::optional<FindResult> FindText(const std::string& sText, int32_t nY, bool bSelect,
                                       const _POINT& sOrigin, bool bWholeWords) override;
    void SetTitle(const std::string& sNewTitle) override;
    /// Commits only the sections in which the reader has changed something, so that what another
    /// window has stored for the others stays.
    void StoreUserHilites(HiliteStore& sStore) override;
    void OnUserHilitesStored() override;
    void InvalidateItem(DisplayableItem& sItem, const RECTANGLE& sRect) override;
    [[nodiscard]] bool IsPrintLayout() const override { return bPrintLayout; }
    void SetPrintLayout(bool bValue) override { bPrintLayout = bValue; }

private:
    static constexpr int32_t NONE = -1;

    enum class Side : uint8_t { ABOVE, BELOW };

    /// A section that borders on the loaded ones.
    struct Neighbour {
        AvCell* psSection;
        int32_t nIndex;
        Side eSide;
    };

    [[nodiscard]] std::optional<Neighbour> GetNeighbour(Side eSide);
    [[nodiscard]] std::optional<Neighbour> ChooseNeighbour();
    bool LoadNeighbour(const std::optional<Neighbour>& sNeighbour);
    void MoveIn(const Neighbour& sNeighbour);
    void AppendCell(const AvCell& sSection);
    void PrependCell(const AvCell& sSection);
    void FinishLoading();

    [[nodiscard]] AvCell& GetLoadedSection(int32_t nIndex) const;
    [[nodiscard]] PlacedSection GetSectionAfter(PlacedSection sPlaced) const;

    HTMLArticle& sArticle;
    const ArticleSectionList& sSections;
    std::string sTitle;

    int32_t nStartIndex;
    int32_t nFirstLoaded = NONE;
    int32_t nLastLoaded = NONE;
    int32_t lPrependedHeight = 0;
    /// The section that idle steps are building.
    std::optional<Neighbour> sIdleSection;
    bool bAppendNext = true;
    /// The section after the last loaded one cannot be made.
    bool bEndReached = false;
    bool bPrintLayout = false;
};
