/*
 * Holds the attributes of text tags in converted form. The classes offer no way to change them
 * after construction, which lets TagFactory hand one object to all occurrences of a spelling. The
 * kind alone does not prove the class: the factory makes most end tags as SimpleTag with the same
 * kind, so check the form too before a cast.
 */
#pragma once

#include "ArticleBase/Display/ItemCodes.h"
#include "ArticleBase/Foundation/ZColor.h"
#include "ArticleBase/Markup/AvTag.h"

#include <cstdint>
#include <string>

class TagAttributes;

// Made for "</P>" as well as for "<P>", because MakeTag ignores the slash of a P.
class PTag final : public AvTag {
public:
    static constexpr Kind KIND = P;
    explicit PTag(const TagAttributes& _sAttributes);

    [[nodiscard]] Align GetAlignment() const { return eAlignment; }

private:
    Align eAlignment;
};

/// H1 to H9.
class HTag final : public AvTag {
public:
    // All heading levels share this kind; only GetLevel tells them apart.
    static constexpr Kind KIND = HEADING;
    explicit HTag(const TagAttributes& _sAttributes);

    [[nodiscard]] int32_t GetLevel() const { return nLevel; }
    /// Whether a gap follows the heading.
    [[nodiscard]] bool HasBreak() const { return bBreak; }

private:
    // 1 to 9, as the factory lets no other heading words through.
    int32_t nLevel;
    // True when the tag has no TXRBREAK.
    bool bBreak;
};

class FontTag final : public AvTag {
public:
    static constexpr Kind KIND = FONT;
    explicit FontTag(const TagAttributes& _sAttributes);

    /// 0 leaves the size as it is.
    [[nodiscard]] int32_t GetSize() const { return nSize; }
    /// Whether the size was written with a sign, and so counts from the base size.
    [[nodiscard]] bool IsRelative() const { return bRelative; }
    /// As written: "#rrggbb", or the name of one of the style sheet's colours.
    [[nodiscard]] const std::string& GetColor() const { return sColor; }

private:
    // Can be negative for a relative size.
    int32_t nSize = 0;
    bool bRelative = false;
    std::string sColor;
};

class BaseFontTag final : public AvTag {
public:
    static constexpr Kind KIND = BASEFONT;
    explicit BaseFontTag(const TagAttributes& _sAttributes);

    [[nodiscard]] int32_t GetSize() const { return nSize; }

private:
    // 0 when SIZE is absent or is no number.
    int32_t nSize;
};

/// Starts a hanging indent.
class TXROutdentTag final : public AvTag {
public:
    static constexpr Kind KIND = TXROUTDENT;
    explicit TXROutdentTag(const TagAttributes& _sAttributes);

    [[nodiscard]] int32_t GetIndent() const { return nIndent; }

private:
    // In pixels, from 0 to TagAttributes::MAX_PIXELS.
    int32_t nIndent;
};

// The colours are converted when the tag is made, whereas FontTag keeps its colour as text,
// because a name has to be looked up in the style sheet.
class BodyTag final : public AvTag {
public:
    static constexpr Kind KIND = BODY;
    explicit BodyTag(const TagAttributes& _sAttributes);

    [[nodiscard]] const std::string& GetBackground() const { return sBackground; }
    [[nodiscard]] ZColor GetBackgroundColor() const { return sBackgroundColor; }
    [[nodiscard]] ZColor GetTextColor() const { return sTextColor; }
    [[nodiscard]] ZColor GetLinkColor() const { return sLinkColor; }
    [[nodiscard]] ZColor GetVisitedLinkColor() const { return sVisitedLinkColor; }
    [[nodiscard]] ZColor GetActiveLinkColor() const { return sActiveLinkColor; }

private:
    std::string sBackground;
    ZColor sBackgroundColor;
    ZColor sTextColor;
    ZColor sLinkColor;
    ZColor sVisitedLinkColor;
    ZColor sActiveLinkColor;
};
