// HTMLConverter's fast path for plain text: the rest of a line as one item, found with a few
// measurements in place of one for each word.

#include "ArticleBase/Convert/HTMLConverter.h"

#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Markup/HTMLParser.h"

#include <algorithm>
#include <span>

namespace {

constexpr uint32_t MIN_LONG_STRING_WIDTH = 16;

/// Offers ever shorter stretches of a run that begin at its cursor and end with a whole word and
/// the punctuation and blanks behind it.
class Candidates {
public:
    /// The first candidate ends with the last word that ends within nEstimate characters.
    Candidates(const RawText& _sRun, size_t _nEstimate)
        : sText(_sRun.GetText()), anFlags(_sRun.GetFlags()),
          nOrigin(_sRun.GetPosition() - _sRun.GetStartIndex()),
          nSearchLimit(nOrigin + std::min(_nEstimate + 1, sText.size() - nOrigin)) {}

    /// The length of the next candidate; 0 when there is none.
    size_t Next() {
        while (nSearchLimit > 0) {
            const size_t nAt = --nSearchLimit;
            if (anFlags[nAt] & TextStat::WORD_END)
                return std::max(SkipTrail(nAt + 1), nOrigin) - nOrigin;
            // The trail of a word before this blank cannot reach the cursor.
            if (nAt < nOrigin && sText[nAt] == ' ')
                break;
        }
        return 0;
    }

private:
    [[nodiscard]] size_t SkipTrail(size_t nAt) const {
        while (nAt < sText.size() && sText[nAt] != ' ' && !(anFlags[nAt] & TextStat::WORD_START))
            ++nAt;
        while (nAt < sText.size() && sText[nAt] == ' ')
            ++nAt;
        return nAt;
    }

    std::string_view sText;
    std::span<const uint8_t> anFlags;
    size_t nOrigin;
    size_t nSearchLimit;
};

bool HasDoubleBlank(std::string_view sText) {
    // Without an early exit the compiler looks at many characters at once.
    uint8_t nFound = 0;
    for (size_t nAt = 1; nAt < sText.size(); ++nAt)
        nFound |= static_cast<uint8_t>(((sText[nAt - 1] ^ ' ') | (sText[nAt] ^ ' ')) == 0);
    return nFound != 0;
}

/// A copy of the text, with its flags, in which each stretch of blanks is one blank.
RawText CollapseBlanks(const RawText& sSource) {
    const std::string_view sText = sSource.GetText();
    const std::span<const uint8_t> anFlags = sSource.GetFlags();
    std::string sKeptText;
    std::string sKeptFlags;
    for (size_t nAt = 0; nAt < sText.size(); ++nAt) {
        if (sText[nAt] == ' ' && sKeptText.ends_with(' '))
            continue;
        sKeptText += sText[nAt];
        sKeptFlags += static_cast<char>(anFlags[nAt]);
    }
    return {Buffer::FromText(sKeptText), Buffer::FromText(sKeptFlags), 0,
            static_cast<uint32_t>(sKeptText.size())};
}

RawText TakeFromCursor(const RawText& sRun, size_t nLength) {
    return {sRun, sRun.GetStatBuffer(), sRun.GetPosition(), static_cast<uint32_t>(nLength)};
}

} // namespace

ArtPtr<LongStringItem> HTMLConverter::GetLongString(uint32_t nWidth) {
    if (!sRun || nWidth < MIN_LONG_STRING_WIDTH || sRun->GetPosition() < nLongStringBarrier)
        return nullptr;
    const size_t nLength = CountCharsThatFit(*sRun, nWidth);
    if (nLength == 0)
        return nullptr;
    RawText sShown = TakeFromCursor(*sRun, nLength);
    if (HasDoubleBlank(sShown.GetText()))
        sShown = CollapseBlanks(sShown);

    // Highlighted text goes word by word, so that each word carries its colour.
    const uint32_t nStart = sBuffer.GetNumberOfCharsLoaded();
    if (sUserHilites.MoveTo(nStart, nStart + sShown.GetLength() - 1))
        return nullptr;

    auto psItem = ArtNew<LongStringItem>(
        AppendText(sShown.GetText()), sLook.GetTextInfo(sLook.GetFontID(), false), psViewport,
        CharRange(sShown.GetStatBuffer(), sShown.GetStartIndex(), sShown.GetLength()));
    if (sLink)
        psItem->SetLink(sLink);
    AdvanceInRun(nLength);
    return psItem;
}

/// 0 when no word fits, or when a search hit is near: that has a look of its own.
size_t HTMLConverter::CountCharsThatFit(const RawText& sText, uint32_t nWidth) {
    const int32_t nAverageCharWidth = psViewport->GetFontAverageCharWidth(sLook.GetFontID());
    if (nAverageCharWidth <= 0)
        return 0;
    Candidates sCandidates(sText, nWidth / static_cast<uint32_t>(nAverageCharWidth));
    while (const size_t nLength = sCandidates.Next()) {
        if (psParser->HasQuery()) {
            RawText sSearched = TakeFromCursor(sText, nLength);
            if (sSearched.FindFlagForward(TextStat::MARKED_OFFSET)) {
                nLongStringBarrier = sSearched.GetPosition();
                return 0;
            }
        }
        const CharRange sCandidate(sText, sText.GetPosition(), static_cast<uint32_t>(nLength));
        const DisplayInfo sInfo = sLook.GetTextInfo(sLook.GetFontID(), false);
        if (psViewport->MeasureString(StringItem(sCandidate, sInfo, psViewport)).cx <= nWidth)
            return nLength;
    }
    return 0;
}
