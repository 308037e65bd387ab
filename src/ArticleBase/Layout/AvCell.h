#pragma once

#include "ArticleBase/Display/ItemContainer.h"
#include "ArticleBase/Foundation/ArtAlloc.h"
#include "ArticleBase/Layout/CellMargins.h"
#include "ArticleBase/Layout/HiliteRange.h"
#include "ArticleBase/Layout/LabelTable.h"
#include "ArticleBase/Layout/LineList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class CellBuilder;
class ConverterBase;
class HiliteStore;
class LinkGroupInfo;
class SearchText;
class TextSelector;
class Viewport;
class WordInLine;

/// The line in which a find has ended, and that line's top.
struct FindResult {
    int32_t nY = 0;
    TextLine* psLine = nullptr;
};

/// A block of laid-out content: a section of an article, a cell of a table or a page's footer. It
/// is built in steps, as far down as a paint needs and otherwise in idle time.
///
/// Points are relative to the cell's top-left corner. Operations that draw take sOrigin, the point
/// of the cell that is shown at the view's top-left corner.
class AvCell : public ItemContainer {
public:
    /// A cell that does not own its items shows those of other cells.
    explicit AvCell(Viewport* _psViewport, bool _bOwnsItems = true);
    ~AvCell() override;

    [[nodiscard]] Viewport* GetViewport() const { return psViewport; }

    // Building

    /// Margins and alignment count from the next BeginLayout on.
    void SetMargins(const CellMargins& sValue) { sMargins = sValue; }
    [[nodiscard]] const CellMargins& GetMargins() const { return sMargins; }
    virtual void SetAlignment(Align eAlignment) { eTextAlignment = eAlignment; }

    /// Starts the layout, unless the cell is loaded. The converter must live until it is.
    void BeginLayout(ConverterBase& sConverter, uint32_t nWidth);
    /// The same for a section. The first of an article also shows the links that name no label.
    void BeginLayout(ArtPtr<ConverterBase> psConverter, uint32_t nWidth, bool bInjectStartLinks,
                     const LinkGroupInfo* psLinkGroups);

    /// Builds until the content reaches nYLimit, the label is placed or the viewport's tick count
    /// reaches nDeadline; 0 and null set no limit. True while more remains.
    virtual bool BuildMore(int32_t nYLimit, const std::string* psStopLabel, uint32_t nDeadline);
    void BuildAll() { BuildMore(0, nullptr, 0); }

    [[nodiscard]] bool IsLoaded() const { return bLoaded; }

    /// The size that GetSize answers. How far the content reaches is the display list's matter.
    void SetWidth(uint32_t nWidth) { sSize.cx = nWidth; }
    virtual void SetHeight(uint32_t nHeight) { sSize.cy = nHeight; }

    /// Hears of a TITLE in the markup.
    virtual void SetTitle(const std::string& /*sTitle*/) {}

    // Lines

    [[nodiscard]] const LineList& GetLines() const { return sLines; }
    /// Places a finished line below the others.
    void AddLine(ArtPtr<TextLine> psLine, const _POINT& sAt);
    /// Where a line of this cell stands.
    [[nodiscard]] RECTANGLE GetLineRect(const AvLine& sLine) const;
    [[nodiscard]] TextLine* GetNextLine(const AvLine& sLine) const;
    [[nodiscard]] TextLine* GetPreviousLine(const AvLine& sLine) const;
    [[nodiscard]] TextLine* FindLineWithTextOffset(uint32_t nOffset) const;
    [[nodiscard]] WordInLine* FindWordAtTextOffset(uint32_t nOffset) const;

    /// The word under the point, which may be one of a table.
    [[nodiscard]] WordInLine* HitTestWord(const _POINT& sAt);
    /// The word at the point; off the lines, the first word of the next line or the last word of
    /// the previous one.
    [[nodiscard]] WordInLine* FindWordForward(const _POINT& sAt) const;
    [[nodiscard]] WordInLine* FindWordBackward(const _POINT& sAt) const;

    // Labels

    [[nodiscard]] const LabelTable& GetLabels() const;
    void AddLabel(std::string sName, const _POINT& sAt) {
        EditLabels().Add(std::move(sName), sAt.Y);
    }
    [[nodiscard]] std::optional<int32_t> FindLabel(std::string_view sName) {
        return psLabels ? psLabels->FindLabel(sName) : std::nullopt;
    }
    [[nodiscard]] std::optional<LabelTable::Entry> GetNearestLabel(const _POINT& sAt) const {
        return GetLabels().GetNearestLabel(sAt.Y);
    }

    // Selection

    /// Starts or continues a drag: a selection of words, or the own selection of the table on which
    /// it starts. False when the selection does not follow.
    bool TrackMouse(const _POINT& sAt, const _POINT& sOrigin);
    /// Drops the selection and redraws what it covered.
    void EndDrag(const _POINT& sOrigin);

    /// Null unless words are being selected.
    [[nodiscard]] const TextSelector* GetSelection() const { return psSelection.get(); }
    [[nodiscard]] std::optional<std::string> GetSelectedText() const;
    /// False when nothing is selected or the copy failed.
    bool CopySelectedText(bool bWithCopyright, uint32_t nFormats);

    /// For tables, which select and copy whole cells. CopyWords needs an open copy sink.
    void SelectAllWords(bool bSelect);
    bool CopyWords();

    // Find and highlights

    /// Looks for the text as displayed, in any case, from the line at nY on. Only a loaded cell is
    /// searched, and no table in it.
    virtual std::optional<FindResult> FindText(const std::string& sText, int32_t nY, bool bSelect,
                                               const _POINT& sOrigin, bool bWholeWords);

    /// The top of the next line with a search hit, or in which a highlight begins. Both pass over
    /// the line at sFrom; the second also passes over a highlight that opens the line after it.
    [[nodiscard]] std::optional<int32_t> FindNextSearchHit(const _POINT& sFrom) const;
    [[nodiscard]] std::optional<int32_t> FindNextUserHilite(const _POINT& sFrom) const;

    /// Gives the selected words the colour nValue, or takes theirs away.
    void HiliteSelection(bool bOn, uint32_t nValue);
    /// Whether the reader has changed a highlight in the cell's lines, through whichever cell,
    /// since they were last stored.
    [[nodiscard]] bool HasChangedUserHilites() const;
    /// The stored runs that the cell's text was given. They tell the store what the reader saw.
    void SetShownUserHilites(const HiliteRangeList& sRanges) { sShownUserHilites = sRanges; }
    /// Tells the store what the cell showed, and adds the highlighted runs to its current list.
    virtual void StoreUserHilites(HiliteStore& sStore);
    /// Once the store holds them, the lines count as unchanged. Until then a store that failed
    /// may be tried again.
    virtual void OnUserHilitesStored();

    void Display(const _POINT& sAt) override;
    void DisplayClipped(const _POINT& sAt, const RECTANGLE& sClip) override;
    [[nodiscard]] ItemSize GetSize() const override { return sSize; }
    bool DoIdleWork(bool& bMore) override;
    void RemoveAll() override;

protected:
    /// Makes a section's selection this cell's own, without drawing.
    void TakeOverSelection(AvCell& sSection);

    /// The table is made by the first call, as few cells of a table have labels.
    [[nodiscard]] LabelTable& EditLabels();

    bool bLoaded = false;
    LineList sLines;

private:
    /// The number of lines whose top is at or above nY.
    [[nodiscard]] size_t CountLinesDownTo(int32_t nY) const;
    /// The index of the line at nY, or else of the next one, or else the number of lines.
    [[nodiscard]] size_t GetIndexOfLineAt(int32_t nY) const;
    [[nodiscard]] _POINT GetCapturePosition() const;
    void RedrawMarkedLines(const _POINT& sOrigin);

    Viewport* psViewport;
    Align eTextAlignment = Align::LEFT;
    uint32_t nLastBuildTick = 0; ///< When the last idle step ended; 0 before the first.
    ItemSize sSize;
    CellMargins sMargins;
    ArtPtr<LabelTable> psLabels;
    ArtPtr<CellBuilder> psBuilder;
    ArtPtr<SearchText> psSearchText;
    ArtPtr<TextSelector> psSelection;
    HiliteRangeList sShownUserHilites;
    /// What the last store was given, until the store holds it.
    std::optional<HiliteRangeList> sStoringUserHilites;
    ItemContainer* psCapture = nullptr; ///< The table that has taken over the drag.
};
