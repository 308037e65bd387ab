/*
 * Reads the source from front to back, one token per Advance. nNextStart is where the next search
 * begins, and eState tells whether sToken holds a token. GetCurrent fetches the first token on
 * demand, while GetNext advances before it answers, so a first call to either gives the first
 * token.
 */
#include "HostLibs/Settings/ZStringParser.h"

#include "Platform/Text.h"

#include <algorithm>
#include <utility>

ZStringParser::ZStringParser(std::string _sSource, std::string _sDelimiters, bool _bKeepEmpty)
    : sSource(std::move(_sSource)), sDelimiters(std::move(_sDelimiters)), bKeepEmpty(_bKeepEmpty) {}

ZStringParser::ZStringParser(const ZStringParser&) = default;
ZStringParser& ZStringParser::operator=(const ZStringParser&) = default;
ZStringParser::~ZStringParser() = default;

std::string* ZStringParser::GetCurrent(const char* pszDefault) {
    if (eState == State::BEFORE_FIRST)
        Advance();
    if (eState == State::AFTER_LAST) {
        if (!pszDefault)
            return nullptr;
        // The state stays AFTER_LAST, so a later call can still give another default or null.
        sToken = pszDefault;
    }
    return &sToken;
}

std::string* ZStringParser::GetNext(const char* pszDefault) {
    Advance();
    return GetCurrent(pszDefault);
}

void ZStringParser::CommonInitialize() {
    nNextStart = 0;
    eState = State::BEFORE_FIRST;
}

void ZStringParser::Advance() {
    eState = State::AFTER_LAST;
    // The <= lets an empty token follow a final delimiter: in "a=" the second one starts at 2,
    // which is the size. The min below turns npos into the size; otherwise npos + 1 would wrap to
    // 0 and start over.
    while (eState == State::AFTER_LAST && !sSource.empty() && nNextStart <= sSource.size()) {
        const size_t nEnd =
            std::min(sSource.find_first_of(sDelimiters, nNextStart), sSource.size());
        sToken = Platform::Trim(std::string_view(sSource).substr(nNextStart, nEnd - nNextStart));
        nNextStart = nEnd + 1;
        if (bKeepEmpty || !sToken.empty())
            eState = State::ON_TOKEN;
    }
}

std::string StripString(const std::string& sText, char cStrip) {
    const size_t nFirst = sText.find_first_not_of(cStrip);
    if (nFirst == std::string::npos)
        return {};
    // For "--a-b--" and '-', nFirst is 2 and the last kept place is 4, so 3 characters remain:
    // "a-b".
    return sText.substr(nFirst, sText.find_last_not_of(cStrip) + 1 - nFirst);
}
