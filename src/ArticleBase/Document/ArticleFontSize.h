#pragma once

#include "ArticleBase/Document/ReaderChoices.h"

/// A text size with the scale that the host's profile gives it.
class ArticleFontSize {
public:
    explicit ArticleFontSize(ZArticleFont::FontSizes _eSize = ZArticleFont::REGULAR);

    /// The size that the reader chose last, in any window.
    [[nodiscard]] static ArticleFontSize ReadFontSizeSetting();
    void WriteFontSizeSetting() const;

    [[nodiscard]] ZArticleFont::FontSizes GetSize() const { return eSize; }
    [[nodiscard]] float GetFontMultiplier() const { return fFontMultiplier; }

    friend bool operator==(const ArticleFontSize&, const ArticleFontSize&) = default;

private:
    ZArticleFont::FontSizes eSize;
    float fFontMultiplier;
};
