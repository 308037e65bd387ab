#include "HostLibs/Media/ZMediaFinder.h"

#include "HostLibs/Media/RecordFile.h"
#include "HostLibs/Media/ZMediaLocation.h"
#include "HostLibs/Settings/ZStringParser.h"
#include "Platform/Text.h"
#include "Platform/WholeFile.h"

#include <algorithm>

namespace {

constexpr std::string_view INDEX_EXTENSION = ".NMS";

std::vector<std::string> ReadLines(ZFile& sFile) {
    const LONG lLength = sFile.Length();
    if (lLength < 0 || static_cast<uint64_t>(lLength) > Platform::LIST_LIMIT)
        return {};
    std::string sText(lLength, '\0');
    sText.resize(std::max(sFile.Read(sText.data(), static_cast<int>(sText.size())), 0));

    std::vector<std::string> asLines;
    ZStringParser sLines(std::move(sText), "\r\n");
    while (const std::string* psLine = sLines.GetNext()) {
        if (!IsRemark(*psLine))
            asLines.push_back(*psLine);
    }
    return asLines;
}

std::vector<std::string> SplitColumns(const std::string& sLine) {
    std::vector<std::string> asColumns;
    ZStringParser sColumns(sLine, "|", true);
    while (const std::string* psColumn = sColumns.GetNext())
        asColumns.push_back(*psColumn);
    return asColumns;
}

/// Empty where the line is too short.
std::string GetColumn(const std::string& sLine, int nColumn) {
    ZStringParser sColumns(sLine, "|", true);
    for (int n = 0; n < nColumn; ++n)
        sColumns.GetNext();
    return *sColumns.GetNext("");
}

} // namespace

ZMediaFinder::ZMediaFinder() = default;
ZMediaFinder::ZMediaFinder(const ZMediaFinder&) = default;
ZMediaFinder& ZMediaFinder::operator=(const ZMediaFinder&) = default;
ZMediaFinder::~ZMediaFinder() = default;

void ZMediaFinder::closeFiles() {
    sIndexFile.Close();
}

LONG ZMediaFinder::getCount() {
    return static_cast<LONG>(asEntries.size());
}

bool ZMediaFinder::setIndex(LONG lIndex) {
    if (lIndex < 0 || lIndex >= std::ssize(asEntries))
        return false;
    asCurrentEntry = SplitColumns(asEntries[lIndex]);
    asCurrentEntry.resize(nColumns);
    return true;
}

LONG ZMediaFinder::search(const std::string& sText, int nFrom) {
    return MoveTo(FindTitle(sText, nFrom, Match::START));
}

bool ZMediaFinder::init(const std::string& sPath) {
    *this = ZMediaFinder();
    sBasePath = sPath;
    if (sBasePath.ends_with(INDEX_EXTENSION))
        sBasePath.resize(sBasePath.size() - INDEX_EXTENSION.size());
    bEnabled = true;

    std::vector<std::string> asLines;
    if (openFiles())
        asLines = ReadLines(sIndexFile);
    bEnabled = !asLines.empty() && ReadHeadings(asLines.front());
    if (bEnabled) {
        asLines.erase(asLines.begin());
        asEntries = std::move(asLines);
    }
    return bEnabled;
}

bool ZMediaFinder::openFiles() {
    return bEnabled && sIndexFile.Open(sBasePath + std::string(INDEX_EXTENSION), ZFile::MODE_READ,
                                       ZFile::PERMIT_READ_WRITE);
}

const char* ZMediaFinder::getChar(int nColumn) const {
    if (nColumn < 0 || nColumn >= std::ssize(asCurrentEntry))
        return nullptr;
    return asCurrentEntry[nColumn].c_str();
}

const char* ZMediaFinder::getTitle() const {
    return getChar(nTitleColumn);
}

const char* ZMediaFinder::getMediaDescriptor() const {
    return getChar(nDescriptorColumn);
}

const char* ZMediaFinder::getDbTag() const {
    return getChar(nTagColumn);
}

const char* ZMediaFinder::getAnchor() const {
    return getChar(nAnchorColumn);
}

LONG ZMediaFinder::FindUID(LONG lUId) const {
    for (LONG l = 0; l < std::ssize(asEntries); ++l) {
        if (Platform::ParseInt(GetColumn(asEntries[l], nUIdColumn)) == lUId)
            return l;
    }
    return NOT_FOUND;
}

LONG ZMediaFinder::FindTitle(const std::string& sText, LONG lFrom, Match eMatch) const {
    for (LONG l = std::max<LONG>(lFrom, 0); l < std::ssize(asEntries); ++l) {
        const std::string sTitle = GetColumn(asEntries[l], nTitleColumn);
        if (eMatch == Match::WHOLE ? Platform::EqualsNoCase(sTitle, sText)
                                   : Platform::StartsWithNoCase(sTitle, sText))
            return l;
    }
    return NOT_FOUND;
}

LONG ZMediaFinder::MoveTo(LONG lIndex) {
    setIndex(lIndex);
    return lIndex;
}

bool ZMediaFinder::ReadHeadings(const std::string& sLine) {
    const std::vector<std::string> asHeadings = SplitColumns(Platform::ToLowerAscii(sLine));
    const auto FindColumn = [&](std::string_view sHeading) {
        const auto sFound = std::ranges::find(asHeadings, sHeading);
        return sFound == asHeadings.end() ? NO_COLUMN
                                          : static_cast<int>(sFound - asHeadings.begin());
    };

    nColumns = asHeadings.size();
    nUIdColumn = FindColumn("uid");
    nTitleColumn = FindColumn("title");
    nDescriptorColumn = FindColumn("md");
    nTagColumn = FindColumn("tag");
    nAnchorColumn = FindColumn("anchor");
    return nUIdColumn != NO_COLUMN && nTitleColumn != NO_COLUMN;
}

ZEnhancedMediaFinder::ZEnhancedMediaFinder() = default;
ZEnhancedMediaFinder::ZEnhancedMediaFinder(const ZEnhancedMediaFinder&) = default;
ZEnhancedMediaFinder& ZEnhancedMediaFinder::operator=(const ZEnhancedMediaFinder&) = default;

void ZEnhancedMediaFinder::closeFiles() {
    imposeIndexState(TEindexState::CLOSED);
    ZMediaFinder::closeFiles();
}

bool ZEnhancedMediaFinder::searchRef(LONG lUId) {
    return searchRefToIndex(lUId) != NOT_FOUND;
}

bool ZEnhancedMediaFinder::searchSID(LONG lSequenceNumber) {
    return searchRef(sequenceNumberToUID(lSequenceNumber));
}

LONG ZEnhancedMediaFinder::searchRefToIndex(LONG lUId) {
    return MoveTo(FindUID(lUId));
}

LONG ZEnhancedMediaFinder::search(const std::string& sText, int nFrom, LONG& lMatches) {
    const LONG lFirst = search(sText, nFrom);
    lMatches = 0;
    for (LONG l = lFirst; l != NOT_FOUND; l = FindTitle(sText, l + 1, Match::START))
        ++lMatches;
    return lFirst;
}

LONG ZEnhancedMediaFinder::searchExact(const std::string& sTitle) {
    return MoveTo(FindTitle(sTitle, 0, Match::WHOLE));
}

bool ZEnhancedMediaFinder::imposeIndexState(TEindexState eState) {
    if (eState == TEindexState::OPEN)
        return openFiles();
    ClearCurrentEntry();
    return true;
}
