#pragma once

#include "HostLibs/Files/ZFile.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The bytes of an article: a stretch of a file, or a copy of a text in memory.
class MarkupSource {
public:
    /// A count of 0 reaches to the end of the file. A file that cannot be opened, or a stretch that
    /// does not begin inside it, makes an empty source.
    MarkupSource(std::string _sFileName, int32_t _lOffset, int32_t _lCount);
    explicit MarkupSource(std::string_view _sText);

    [[nodiscard]] bool IsInMemory() const { return sFileName.empty(); }
    /// The count that was given or, without one, the length of the whole file.
    [[nodiscard]] int32_t GetSize() const { return lSize; }
    [[nodiscard]] size_t GetBytesLeft() const { return nBytesLeft; }

    /// Answers how many bytes it read. After a read that falls short nothing is left.
    size_t Read(std::span<char> acTarget);
    /// Gives up the rest, and lets go of the file.
    void Close();

    /// Writes the whole source, byte for byte, into a new file.
    void CopyTo(const std::string& sPath) const;

private:
    std::string sFileName;
    int32_t lStartingOffset = 0;
    ZFile sFile;
    std::string sText;
    int32_t lSize = 0;
    size_t nBytesLeft = 0;
};
