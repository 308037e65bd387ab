/*
 * Holds what a picture tag says as plain values, read once in the constructor and afterwards only
 * handed out. Code that needs the picture has to look at the three sources to see which is filled,
 * and all three may be empty.
 */
#pragma once

#include "ArticleBase/Display/ItemCodes.h"
#include "ArticleBase/Markup/AvTag.h"

#include <cstdint>
#include <string>

class TagAttributes;

/// A picture. At most one of its three sources is set: the database's, else SRC, else TXRFILE.
class IMGTag final : public AvTag {
public:
    static constexpr Kind KIND = IMG;
    explicit IMGTag(const TagAttributes& _sAttributes);

    [[nodiscard]] const std::string& GetDatabaseSrc() const { return sDatabaseSrc; }
    [[nodiscard]] const std::string& GetSrc() const { return sSrc; }
    [[nodiscard]] const std::string& GetFile() const { return sFile; }
    [[nodiscard]] const std::string& GetAlt() const { return sAlt; }
    [[nodiscard]] int32_t GetWidth() const { return nWidth; }
    [[nodiscard]] int32_t GetHeight() const { return nHeight; }
    [[nodiscard]] Align GetAlignment() const { return eAlignment; }
    [[nodiscard]] int32_t GetBorder() const { return nBorder; }
    [[nodiscard]] int32_t GetHSpace() const { return nHSpace; }
    [[nodiscard]] int32_t GetVSpace() const { return nVSpace; }

private:
    std::string sDatabaseSrc;
    std::string sSrc;
    std::string sFile;
    std::string sAlt;
    // The pixel values in this class come from GetPixels, so they lie between 0 and
    // TagAttributes::MAX_PIXELS and a negative attribute reads as 0.
    int32_t nWidth;
    int32_t nHeight;
    Align eAlignment;
    int32_t nBorder;
    int32_t nHSpace;
    int32_t nVSpace;
};
