/*
 * Turns markup into a laid-out cell and reports the result as short strings that a test can
 * compare. LayOut is Begin followed by building the whole cell. The Get methods read the cell as
 * it stands, while Paint and PaintTexts draw it and read back what the viewport recorded.
 */
#include "support/LaidOutMarkup.h"

#include "ArticleBase/Convert/HTMLConverter.h"
#include "ArticleBase/Layout/TextLine.h"

namespace {

std::string AtPoint(_POINT sAt, const std::string& sWhat) {
    return std::to_string(sAt.X) + ',' + std::to_string(sAt.Y) + ' ' + sWhat;
}

std::string Describe(const DisplayableItem& sItem) {
    if (const auto* psLine = dynamic_cast<const TextLine*>(&sItem))
        return psLine->GetText();
    if (const auto* psMarker = dynamic_cast<const StringItem*>(&sItem)) {
        std::string sText;
        psMarker->AppendText(sText);
        return sText;
    }
    // An item that is neither a line nor a marker is told by its size, as in "[40x16]".
    return '[' + std::to_string(sItem.GetWidth()) + 'x' + std::to_string(sItem.GetHeight()) + ']';
}

} // namespace

LaidOutMarkup::LaidOutMarkup(std::string_view _sMarkup, uint32_t _nWidth) {
    LayOut(_sMarkup, _nWidth);
}

void LaidOutMarkup::LayOut(std::string_view sMarkup, uint32_t nWidth) {
    Begin(sMarkup, nWidth);
    sCell.BuildAll();
}

void LaidOutMarkup::Begin(std::string_view sMarkup, uint32_t nWidth) {
    auto psConverter = ArtNew<HTMLConverter>(static_cast<ConverterArticle&>(*this), sMarkup);
    // The hilites and the query go in before BeginLayout takes over the converter, so a test must
    // set those members before it calls Begin.
    psConverter->SetUserHiliteList(sUserHilites);
    psConverter->SetParserStrings({}, sQuery);
    sCell.BeginLayout(std::move(psConverter), nWidth, true, psLinkGroups);
}

Lines LaidOutMarkup::GetLines() const {
    Lines asLines;
    for (const TextLine* psLine : sCell.GetLines())
        asLines.push_back(psLine->GetText());
    return asLines;
}

Lines LaidOutMarkup::GetEntries() const {
    Lines asEntries;
    for (size_t nIndex = 0; nIndex < sCell.GetNumberOfEntries(); ++nIndex) {
        const ItemAndPosition sEntry = sCell.GetEntry(nIndex);
        asEntries.push_back(AtPoint(sEntry.GetDisplayPoint(), Describe(sEntry.GetItem())));
    }
    return asEntries;
}

ViewportRecord LaidOutMarkup::Paint() {
    // Discards what earlier drawing left, so that the answer holds this paint alone.
    sViewport.TakeRecord();
    sCell.DisplayClipped({}, {0, 0, INT32_MAX, INT32_MAX});
    return sViewport.TakeRecord();
}

Lines LaidOutMarkup::PaintTexts() {
    Lines asTexts;
    for (const ViewportRecord::Text& sText : Paint().asTexts)
        asTexts.push_back(AtPoint(sText.sAt, sText.sText));
    return asTexts;
}

bool LaidOutMarkup::Drag(_POINT sFrom, std::initializer_list<_POINT> asTo) {
    // Ends a drag left by an earlier call, so that sFrom begins a new one. With no further points,
    // the answer is that of sFrom itself.
    sCell.EndDrag({});
    bool bFollowed = sCell.TrackMouse(sFrom, {});
    for (const _POINT& sTo : asTo)
        bFollowed = sCell.TrackMouse(sTo, {});
    return bFollowed;
}
