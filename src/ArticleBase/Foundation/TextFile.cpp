/*
 * Reads lines on demand into one fixed buffer, acLine, which the next read overwrites, so a
 * returned pointer is good only until then. While bHaveLine is set, CurrentLine returns the same
 * line again; NextLine always replaces it. Open comes first, as without a stream there are no
 * lines.
 */
#include "ArticleBase/Foundation/TextFile.h"

#include "Platform/FileHandle.h"
#include "Platform/Text.h"
#include "Platform/WholeFile.h"

#include <algorithm>
#include <cstring>
#include <string>

bool TextFile::Open(const char* pszName, const char* pszDirectory) {
    psStream.reset();
    bHaveLine = false;
    if (Platform::ViewOf(pszName).empty())
        return false;
    const std::string sPath = std::string(Platform::ViewOf(pszDirectory)) + pszName;
    psStream.reset(Platform::OpenReadStream(sPath, Platform::STYLE_SHEET_LIMIT));
    // setvbuf must come before any other operation on the stream, so the size is set here. If it
    // is refused, the file stays open all the same.
    if (psStream && GetBufferSize() != 0)
        SetBufferSize(GetBufferSize());
    return psStream != nullptr;
}

void TextFile::Rewind() {
    // Makes CurrentLine read the first line afresh instead of returning the one still held.
    bHaveLine = false;
    if (psStream)
        std::rewind(psStream.get());
}

char* TextFile::CurrentLine() {
    return bHaveLine ? acLine.data() : NextLine();
}

char* TextFile::NextLine() {
    char* pszLine = acLine.data();
    bHaveLine = psStream && std::fgets(pszLine, static_cast<int>(acLine.size()), psStream.get());
    // A file that grows while it is read ends at the limit all the same.
    if (bHaveLine &&
        static_cast<uint64_t>(std::ftell(psStream.get())) > Platform::STYLE_SHEET_LIMIT)
        bHaveLine = false;
    if (!bHaveLine)
        return nullptr;

    char* pacEnd = pszLine + std::strlen(pszLine);
    // Strips \r\n as well as \n; the first test stops the loop when nothing else is on the line.
    while (pacEnd != pszLine && (pacEnd[-1] == '\n' || pacEnd[-1] == '\r'))
        *--pacEnd = '\0';
    std::replace(pszLine, pacEnd, '\t', ' ');
    return pszLine;
}

bool TextFile::SkipBlankLines() {
    const char* pszLine = CurrentLine();
    while (pszLine && IsBlank(pszLine))
        pszLine = NextLine();
    return pszLine != nullptr;
}

bool TextFile::SetBufferSize(uint16_t nSize) {
    return psStream && nSize > 0 && nSize <= INT16_MAX &&
           std::setvbuf(psStream.get(), nullptr, _IOFBF, nSize) == 0;
}

bool TextFile::IsBlank(const char* pszLine) {
    // Only blanks need testing, as NextLine has already replaced the tabs.
    return pszLine[std::strspn(pszLine, " ")] == '\0';
}
