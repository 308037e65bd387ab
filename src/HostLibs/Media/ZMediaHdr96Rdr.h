#pragma once

#include "Platform/Export.h"

#include <cstdint>
#include <memory>
#include <string>

class ZFile;

/// A short piece of markup, such as a title.
struct ZArticleTextChunk {
    std::string sText;
};

/// Reads the header of one piece of media: where its content is stored, and its title.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZMediaHdr96Rdr {
public:
    ZMediaHdr96Rdr(const char* _pszFile, int32_t _lOffset);
    /// Reads from a file that is already open, and moves its position.
    explicit ZMediaHdr96Rdr(ZFile* _psFile = nullptr, int32_t _lOffset = 0);
    ZMediaHdr96Rdr(const ZMediaHdr96Rdr&);
    ZMediaHdr96Rdr& operator=(const ZMediaHdr96Rdr&);

    [[nodiscard]] bool isOk() const;

    /// The file and the offset at which the content begins. False, with the outputs untouched,
    /// when the header is not ok or the file does not hold the content that the header describes.
    bool getMediaStorageLocation(std::string& sFile, int32_t& lOffset) const;
    bool getMediaStorageLocation(std::string& sFile, long& lOffset) const;
    /// The content's length in bytes. Empty content is located at the end of its file, because
    /// readers take a size of 0 to mean "up to the end".
    [[nodiscard]] int32_t getMediaSize() const;
    /// The title as markup, or null when the header gives none.
    [[nodiscard]] std::unique_ptr<ZArticleTextChunk> getTitle() const;

private:
    void Read(ZFile& sFile, int32_t lOffset);

    bool bOk = false;
    std::string sTitle;
    std::string sContentFile; ///< Empty when the content is missing.
    int32_t lContentOffset = 0;
    int32_t lContentSize = 0;
};
