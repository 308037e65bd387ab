#include "ArticleBase/Foundation/Buffer.h"

#include "ArticleBase/Foundation/CharRange.h"
#include "ArticleBase/Foundation/Saturate.h"
#include "Platform/Text.h"

#include <algorithm>

namespace {

bool bForeignLanguage = false;

} // namespace

Buffer& Buffer::operator=(const Buffer& sOther) {
    if (this != &sOther) {
        sOther.psData->AddReference();
        std::exchange(psData, sOther.psData)->Release();
        nCursor = sOther.nCursor;
        nStart = sOther.nStart;
        nLimit = sOther.nLimit;
    }
    return *this;
}

Buffer Buffer::FromText(std::string_view sText) {
    Buffer sBuffer(Saturate<uint32_t>(sText.size()));
    sBuffer.GetData().Append(sText);
    return sBuffer;
}

bool Buffer::AppendBytes(const char* pacBytes, uint32_t nCount) {
    const uint32_t nRoom = GetSize() - GetNumberOfCharsLoaded();
    psData->Append({pacBytes, std::min(nCount, nRoom)});
    return nCount <= nRoom;
}

bool Buffer::GetCurrentChar(char& cOut) const {
    if (nCursor >= GetNumberOfCharsLoaded())
        return false;
    cOut = GetBufferStartingAddr()[nCursor];
    return true;
}

bool Buffer::GetNextChar(char& cOut) {
    if (nCursor >= GetNumberOfCharsLoaded())
        return false;
    ++nCursor;
    return GetCurrentChar(cOut);
}

bool Buffer::FindChar(char c) {
    return MoveToHit(GetRemainingText().find(c));
}

bool Buffer::FindEitherChar(char cOne, char cOther) {
    const std::string_view sRest = GetRemainingText();
    const auto psHit =
        std::ranges::find_if(sRest, [=](char c) { return c == cOne || c == cOther; });
    return psHit != sRest.end() && MoveToHit(psHit - sRest.begin());
}

bool Buffer::FindString(std::string_view sText, bool bCaseSensitive) {
    if (sText.empty())
        return true;
    const char cFirst = bCaseSensitive ? sText[0] : Platform::ToUpperAnsi(sText[0]);
    const char cOtherCase = bCaseSensitive ? cFirst : Platform::ToLowerAnsi(cFirst);

    const std::string_view sRest = GetRemainingText();
    for (size_t nAt = 0; nAt + sText.size() <= sRest.size(); ++nAt) {
        if ((sRest[nAt] == cFirst || sRest[nAt] == cOtherCase) &&
            CharRange::CompareText(sRest.substr(nAt, sText.size()), sText, bCaseSensitive,
                                   bForeignLanguage))
            return MoveToHit(nAt);
    }
    return false;
}

bool Buffer::SkipChar(char c) {
    const std::string_view sRest = GetRemainingText();
    if (sRest.empty())
        return false;
    if (!MoveToHit(sRest.find_first_not_of(c)))
        MoveToEnd();
    return true;
}

void Buffer::SetForeignLanguage(bool bForeign) {
    bForeignLanguage = bForeign;
}

bool Buffer::MoveToHit(size_t nOffset) {
    if (nOffset == std::string_view::npos)
        return false;
    nCursor += static_cast<uint32_t>(nOffset);
    return true;
}
