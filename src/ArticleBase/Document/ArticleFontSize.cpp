/*
 * Ties each font size to its name in the settings and to the factor that scales the text. Both
 * come from the SIZES table: the constructor looks up the factor by size, while reading and
 * writing the setting translate between size and name. Whatever the table does not know is treated
 * as regular.
 */
#include "ArticleBase/Document/ArticleFontSize.h"

#include "HostLibs/Settings/ZProf.h"

#include <string_view>

namespace {

struct SizeInfo {
    ZArticleFont::FontSizes eSize;
    const char* pszName;
    const char* pszMultiplierKey;
    float fDefaultMultiplier;
};

constexpr const char* REGULAR_NAME = "Regular";

// The names are stored in the user's settings, so renaming one makes values saved earlier read as
// regular.
constexpr SizeInfo SIZES[] = {
    {ZArticleFont::SMALL, "Small", "Size1FontMult", 0.75F},
    {ZArticleFont::REGULAR, REGULAR_NAME, "Size2FontMult", 1.0F},
    {ZArticleFont::LARGE, "Large", "Size3FontMult", 1.5F},
};

/// Null for a number that names no size; the host can pass any.
const SizeInfo* FindInfo(ZArticleFont::FontSizes eSize) {
    for (const SizeInfo& sInfo : SIZES) {
        if (sInfo.eSize == eSize)
            return &sInfo;
    }
    return nullptr;
}

float ReadMultiplier(ZArticleFont::FontSizes eSize) {
    const SizeInfo* psInfo = FindInfo(eSize);
    if (!psInfo)
        return 1.0F;
    const float fMultiplier =
        ZProf().GetFloat("Article", psInfo->pszMultiplierKey, psInfo->fDefaultMultiplier);
    // Zero, a negative number and NaN all fail this test and give 1.
    return fMultiplier > 0 ? fMultiplier : 1.0F;
}

} // namespace

ArticleFontSize::ArticleFontSize(ZArticleFont::FontSizes _eSize)
    : eSize(_eSize), fFontMultiplier(ReadMultiplier(_eSize)) {}

ArticleFontSize ArticleFontSize::ReadFontSizeSetting() {
    const std::string_view sName = ZProfile(INI_USER).Get("Article", "FontSize", REGULAR_NAME);
    for (const SizeInfo& sInfo : SIZES) {
        // Case counts: "large" matches nothing and ends as REGULAR.
        if (sName == sInfo.pszName)
            return ArticleFontSize(sInfo.eSize);
    }
    return ArticleFontSize(ZArticleFont::REGULAR);
}

void ArticleFontSize::WriteFontSizeSetting() const {
    const SizeInfo* psInfo = FindInfo(eSize);
    ZProfile(INI_USER).Set("Article", "FontSize", psInfo ? psInfo->pszName : REGULAR_NAME);
}
