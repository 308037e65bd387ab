/*
 * Reads a type face from a text section, then tells which range, byte offset and list of faces
 * belong to a 16-bit code. ReadSection fills the ranges through ParseLine. The lookups by code go
 * through FindRange, whose index is also what RangeStart takes. The order of the lines matters,
 * because the first range that holds a code wins.
 */
#include "ArticleBase/Style/TypeFace.h"

#include "ArticleBase/Foundation/TextFile.h"
#include "HostLibs/Settings/ZStringParser.h"
#include "Platform/Text.h"

std::optional<CodeRange> CodeRange::Parse(const std::string& sText) {
    ZStringParser sNumbers(sText, "-");
    const uint32_t nFirst = Platform::ParseInt(*sNumbers.GetNext(""));
    const std::string* psLast = sNumbers.GetNext();
    // Text without a second number, such as "65", is no range.
    if (!psLast)
        return std::nullopt;
    return CodeRange{nFirst, static_cast<uint32_t>(Platform::ParseInt(*psLast))};
}

bool TypeFace::ReadSection(TextFile& sFile) {
    if (!sFile.SkipBlankLines())
        return false;
    sName = StripString(sFile.CurrentLine(), ' ');
    if (sName.starts_with('['))
        return false;
    // The first line that isn't a valid range ends the section.
    while (ParseLine(sFile)) {
    }
    return !asRanges.empty();
}

// A range line reads "0-255=Faces", or "0-255 (Faces) (Printer's faces)".
bool TypeFace::ParseLine(TextFile& sFile) {
    const char* pszLine = sFile.NextLine();
    if (!pszLine)
        return false;

    ZStringParser sTokens(pszLine, "=()", true);
    const auto sCodes = CodeRange::Parse(*sTokens.GetNext(""));
    if (!sCodes || sCodes->nFirst > sCodes->nLast || sCodes->nLast == 0)
        return false;
    std::string sFaces = *sTokens.GetNext("");
    if (sFaces.empty())
        return false;
    // In the form with parentheses this token is the blank between ")" and "(", so the one after
    // it holds the printer's faces.
    sTokens.GetNext();
    asRanges.push_back({std::move(sFaces), *sCodes, *sTokens.GetNext("")});
    return true;
}

std::optional<uint16_t> TypeFace::FindRange(uint16_t nCode) const {
    // The second bound keeps the index within the 16-bit result.
    for (size_t nIndex = 0; nIndex < asRanges.size() && nIndex <= UINT16_MAX; ++nIndex) {
        const CodeRange& sCodes = asRanges[nIndex].sCodes;
        if (sCodes.nFirst <= nCode && nCode <= sCodes.nLast)
            return static_cast<uint16_t>(nIndex);
    }
    return std::nullopt;
}

std::optional<uint16_t> TypeFace::RangeStart(uint16_t nIndex) const {
    if (nIndex >= asRanges.size())
        return std::nullopt;
    return static_cast<uint16_t>(asRanges[nIndex].sCodes.nFirst);
}

std::optional<uint8_t> TypeFace::OffsetInRange(uint16_t nCode) const {
    // In a range of 256-511, code 300 gives 300 - 256 = 44.
    if (const auto nIndex = FindRange(nCode))
        return static_cast<uint8_t>(nCode - asRanges[*nIndex].sCodes.nFirst);
    return std::nullopt;
}

const char* TypeFace::FaceNameForChar(uint16_t nCode) const {
    const auto nIndex = FindRange(nCode);
    return nIndex ? asRanges[*nIndex].sFaces.c_str() : nullptr;
}

const char* TypeFace::PrintFaceNameForChar(uint16_t nCode) const {
    const auto nIndex = FindRange(nCode);
    return nIndex ? asRanges[*nIndex].GetPrintFaces().c_str() : nullptr;
}
