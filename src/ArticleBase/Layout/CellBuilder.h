#pragma once

#include "ArticleBase/Foundation/ArtAlloc.h"
#include "ArticleBase/Layout/ConverterBase.h"
#include "ArticleBase/Layout/Indents.h"
#include "ArticleBase/Layout/LayoutText.h"
#include "ArticleBase/Layout/Pen.h"
#include "ArticleBase/Layout/PendingLabelList.h"
#include "ArticleBase/Layout/TextLine.h"

#include <cstdint>
#include <string>
#include <vector>

class AvCell;
class LinkGroupInfo;
class ThumbnailLink;

/// Fills a cell from a converter: wraps text into lines, and places pictures, rules, tables, labels
/// and injected links among them. It lives only while the cell is being built, and can stop after
/// any item without a difference to the result.
class CellBuilder {
public:
    /// Takes the width and the margins from the cell.
    CellBuilder(AvCell& _sCell, ConverterBase& _sConverter, Align _eAlignment);

    /// Keeps the converter alive for as long as it is needed.
    void AdoptConverter(ArtPtr<ConverterBase> psConverter);
    void SetLinkOptions(bool bWithStartLinks, const LinkGroupInfo* psGroups);

    /// As AvCell::BuildMore. A stop label stays in force for later calls that name none.
    bool Build(int32_t nYLimit, const std::string* psStopLabel, uint32_t nDeadline);

private:
    /// An item on its way to its place, with the labels that will name that place.
    struct LabelledItem {
        ArtPtr<DisplayableItem> psItem;
        PendingLabelList::Ticket sLabels;
    };

    // CellBuilder.cpp: the stream of items, and lines

    bool PlaceNext();
    void Finish();
    void AddItem(ArtPtr<DisplayableItem> psItem);
    [[nodiscard]] LabelledItem BindPendingLabels(ArtPtr<DisplayableItem> psItem);
    void AddInlineItem(LabelledItem&& sItem);
    void SaveItem(LabelledItem&& sItem, uint32_t nWidth);
    void FlushSavedRun();
    void AddToLine(LabelledItem&& sItem);
    void WrapLine();
    void NewLine();
    void EndLine();
    void CloseLine();
    [[nodiscard]] uint32_t GetMarkerHeight() const;
    [[nodiscard]] uint32_t GetMarkerReach() const;
    void PlaceListMarker();
    void LeadPastMarker();
    [[nodiscard]] bool IsLineEmpty() const { return !psLine || psLine->IsEmpty(); }
    [[nodiscard]] int64_t GetRemainingWidth() const;

    // CellBuilderFormats.cpp

    void ApplyFormat(const FormatItem& sFormat);
    void StartParagraph(Align eNewAlignment);
    void AddParagraphGap();
    void ApplyIndentBody(const IndentBodyFormat& sFormat);
    void EndHeading();
    void ApplyQuote(bool bStart);
    void UpdateIndents();
    void ApplyUnorderedList(const UnorderedListFormat& sFormat);
    void ApplyOrderedList(const OrderedListFormat& sFormat);
    void AddListMarker(const ListItemFormat& sFormat);

    // CellBuilderBlocks.cpp: what stands outside the lines

    void PlaceImage(LabelledItem sImage);
    void PlaceRule(LabelledItem sRule);
    void PlaceTable(LabelledItem sTable);
    void PlaceBlockItem(LabelledItem sItem);
    void PlaceFloat(LabelledItem sItem);
    void PlacePendingFloats();
    void PlaceAtEdge(LabelledItem sItem);

    // CellBuilderLabels.cpp: labels, and the links that are injected at them

    void PlaceLabelsAtPen(const LabelledItem& sItem);
    void PlaceLineStartLabels();
    void PlaceLabelsAtPen(std::vector<std::string> asNames);
    void PlaceLabel(std::string sName, const _POINT& sAt);
    void InjectStartLinks();
    void InjectLinks(const std::string& sLabel);
    void PlaceThumbnail(const ThumbnailLink& sLink);

    AvCell& sCell;
    ConverterBase& sConverter;
    ArtPtr<ConverterBase> psOwnedConverter;
    LayoutText sLayoutText;
    Pen sPen;
    Indents sIndents;

    ArtPtr<TextLine> psLine;
    /// The marker of the list item whose first line is being filled, and how far that line has
    /// moved right to stand clear of it.
    Indents::Marker sMarker;
    uint32_t nMarkerLead = 0;
    Align eAlignment;
    bool bLastWasSpace = false;
    bool bHeadingBreak = true;

    /// The items since the last break opportunity. They go onto a line together.
    std::vector<LabelledItem> asSavedRun;
    int64_t nSavedWidth = 0;

    /// The floating items that wait for the line to end.
    std::vector<LabelledItem> asFloatQueue;
    bool bPlacingFloats = false;

    PendingLabelList sPendingLabels;
    std::string sStopLabel;
    bool bStopReached = false;

    const InjectedLinkList* psInjectedLinks;
    const LinkGroupInfo* psLinkGroups = nullptr;
    bool bInjectStartLinks = false;
};
