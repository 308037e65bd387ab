// A cell's part in selecting and copying.

#include "ArticleBase/Display/DrawPass.h"
#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Layout/AvCell.h"
#include "ArticleBase/Layout/TextLine.h"
#include "ArticleBase/Layout/TextSelector.h"
#include "HostLibs/Settings/ZProf.h"

#include <algorithm>

bool AvCell::TrackMouse(const _POINT& sAt, const _POINT& sOrigin) {
    if (psSelection)
        return psSelection->ExtendTo(sAt, sOrigin);
    if (psCapture) {
        const _POINT sPosition = GetCapturePosition();
        return psCapture->ExtendSelection(sAt - sPosition, sPosition - sOrigin);
    }

    psCapture = dynamic_cast<ItemContainer*>(GetItemAt(sAt));
    if (psCapture) {
        const _POINT sPosition = GetCapturePosition();
        psCapture->StartSelection(sAt - sPosition, sPosition - sOrigin);
    } else {
        psSelection = ArtNew<TextSelector>(*this, sAt);
        psSelection->ExtendTo(sAt, sOrigin);
    }
    return true;
}

void AvCell::EndDrag(const _POINT& sOrigin) {
    if (psSelection) {
        psSelection->Clear(sOrigin);
        RedrawMarkedLines(sOrigin);
        psSelection.reset();
    } else if (psCapture) {
        psCapture->EndSelection(GetCapturePosition() - sOrigin);
        psCapture = nullptr;
    }
}

_POINT AvCell::GetCapturePosition() const {
    const auto sEntry = FindItem(*psCapture);
    return sEntry ? sEntry->GetDisplayPoint() : _POINT();
}

void AvCell::RedrawMarkedLines(const _POINT& sOrigin) {
    const DrawPass sPass(*psViewport);
    for (const ItemAndPosition& sEntry : FindEntriesIn({sOrigin, psViewport->GetExtent()})) {
        const auto* psLine = dynamic_cast<const TextLine*>(&sEntry.GetItem());
        if (psLine && psLine->HasItalicText())
            sEntry.DisplayRelativeTo(sOrigin);
    }
}

void AvCell::TakeOverSelection(AvCell& sSection) {
    if (!sSection.psSelection)
        return;
    psSelection = std::move(sSection.psSelection);
    psSelection->MoveTo(*this);
}

std::optional<std::string> AvCell::GetSelectedText() const {
    return psSelection ? psSelection->GetText() : std::nullopt;
}

bool AvCell::CopySelectedText(bool bWithCopyright, uint32_t nFormats) {
    if (psCapture)
        return psCapture->CopySelection(bWithCopyright, nFormats);
    if (!psSelection)
        return false;

    const bool bLongEnough =
        psSelection->GetLength() >= ZProf().GetInt("Article", "MinCharsForCopyright", 0);
    return psSelection->CopyTo(bWithCopyright && bLongEnough, nFormats);
}

void AvCell::SelectAllWords(bool bSelect) {
    psSelection.reset();
    for (TextLine* psLine : sLines) {
        if (bSelect)
            std::ranges::for_each(psLine->GetWords(), &WordInLine::Select);
        else
            psLine->UnmarkAllWords();
    }
}

bool AvCell::CopyWords() {
    return std::ranges::all_of(sLines, [this](TextLine* psLine) {
        TextLine* psBefore = GetPreviousLine(*psLine);
        if (psBefore && psBefore->NeedsBlankBefore(*psLine) && !psViewport->CopyString(" "))
            return false;
        return std::ranges::all_of(psLine->GetWords(), &WordInLine::Copy);
    });
}
