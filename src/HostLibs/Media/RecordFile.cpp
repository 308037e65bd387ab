/*
 * Loads a record file whole and collects the lines whose "uid" equals the wanted number, each with
 * its byte offset.
 */
#include "HostLibs/Media/RecordFile.h"

#include "Platform/Text.h"
#include "Platform/WholeFile.h"

#include <algorithm>
#include <limits>

bool IsRemark(std::string_view sLine) {
    sLine = Platform::Trim(sLine);
    return sLine.empty() || sLine.front() == ';';
}

std::optional<std::vector<Record>> FindRecords(const std::string& sFile, int32_t lUId) {
    const std::optional<std::string> sBytes = Platform::ReadWholeFile(sFile, Platform::LIST_LIMIT);
    // Offsets are kept as int32_t, so a file too large for them counts as unreadable.
    if (!sBytes || sBytes->size() > std::numeric_limits<int32_t>::max())
        return std::nullopt;

    // A large database has tens of thousands of lines: only those with the id's digits are parsed.
    const std::string_view sText = *sBytes;
    const std::string sDigits = std::to_string(lUId);
    std::vector<Record> asRecords;
    for (size_t nHit = sText.find(sDigits); nHit != std::string_view::npos;) {
        const size_t nPreviousEnd = sText.rfind('\n', nHit);
        const size_t nStart = nPreviousEnd == std::string_view::npos ? 0 : nPreviousEnd + 1;
        // On a last line without a line feed, find gives npos, which min turns into the end of the
        // text.
        const size_t nEnd = std::min(sText.find('\n', nHit), sText.size());
        const std::string_view sLine = Platform::Trim(sText.substr(nStart, nEnd - nStart));

        const ZCmdLine sFields{std::string(sLine)};
        int32_t lFound = 0;
        // The digits are only a hint: a search for 12 also stops at 312 or at another field, so
        // the parsed number decides.
        if (!IsRemark(sLine) && sFields.GetLongValue("uid", lFound) && lFound == lUId)
            asRecords.push_back({static_cast<int32_t>(nStart), sFields});
        // Goes on from the line's end, so a line that holds the digits twice is recorded once.
        nHit = sText.find(sDigits, nEnd);
    }
    return asRecords;
}
