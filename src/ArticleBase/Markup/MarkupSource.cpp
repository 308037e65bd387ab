/*
 * Hands out the bytes of a file stretch or of a text in memory through one Read, with nBytesLeft
 * as the shared measure of progress.
 */
#include "ArticleBase/Markup/MarkupSource.h"

#include <algorithm>
#include <limits>
#include <vector>

MarkupSource::MarkupSource(std::string _sFileName, int32_t _lOffset, int32_t _lCount)
    : sFileName(std::move(_sFileName)), lStartingOffset(_lOffset) {
    // Every early return leaves lSize and nBytesLeft at 0, which is what makes the source empty.
    if (_lOffset < 0 || _lCount < 0 ||
        !sFile.Open(sFileName, ZFile::MODE_READ, ZFile::PERMIT_READ_WRITE))
        return;
    const int32_t lFileLength = sFile.Length();
    if (_lOffset >= lFileLength || sFile.Seek(_lOffset, SEEK_SET) != _lOffset) {
        Close();
        return;
    }
    lSize = _lCount == 0 ? lFileLength : _lCount;
    // The stretch is cut at the end of the file: with 1000 bytes, offset 200 and count 0, lSize is
    // 1000 but 800 bytes are left.
    nBytesLeft = static_cast<size_t>(std::min(lSize, lFileLength - _lOffset));
}

MarkupSource::MarkupSource(std::string_view _sText)
    : sText(_sText.substr(0, std::numeric_limits<int32_t>::max())),
      lSize(static_cast<int32_t>(sText.size())), nBytesLeft(sText.size()) {}

size_t MarkupSource::Read(std::span<char> acTarget) {
    const size_t nWanted = std::min(acTarget.size(), nBytesLeft);
    // In memory, the size less the bytes left is the read position. A negative result from the
    // file counts as 0 bytes.
    const size_t nRead =
        IsInMemory() ? sText.copy(acTarget.data(), nWanted, sText.size() - nBytesLeft)
                     : static_cast<size_t>(
                           std::max(0, sFile.Read(acTarget.data(), static_cast<int>(nWanted))));
    nBytesLeft -= nRead;
    if (nBytesLeft == 0 || nRead < nWanted)
        Close();
    return nRead;
}

void MarkupSource::Close() {
    nBytesLeft = 0;
    sFile.Close();
}

void MarkupSource::CopyTo(const std::string& sPath) const {
    constexpr size_t BLOCK_SIZE = 100000;
    ZFile sCopy(sPath, ZFile::MODE_CREATE);
    // A size of 0 must stop here, because passed on as a count it would mean the rest of the file.
    if (!sCopy.IsOpen() || lSize == 0)
        return;
    // A second source reads from the start, so the position of this one does not matter and stays
    // unchanged.
    MarkupSource sFromStart =
        IsInMemory() ? MarkupSource(sText) : MarkupSource(sFileName, lStartingOffset, lSize);
    std::vector<char> acBlock(BLOCK_SIZE);
    while (sFromStart.GetBytesLeft() > 0)
        sCopy.Write(acBlock.data(), static_cast<int>(sFromStart.Read(acBlock)));
}
