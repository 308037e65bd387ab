#pragma once

#include "ArticleBase/Display/ItemCodes.h"
#include "ArticleBase/Markup/AvTag.h"

#include <cstdint>
#include <string>

class TagAttributes;

/// The named character that stands for a bullet. Every type but the circle shows as a disc.
constexpr const char* GetBulletCharName(ArtGlobal::BulletType eType) {
    return eType == ArtGlobal::LIST_CIRCLE ? "BulletCircle" : "BulletDisc";
}

/// UL, DIR and MENU.
class ULTag final : public AvTag {
public:
    static constexpr Kind KIND = UL;
    explicit ULTag(const TagAttributes& _sAttributes);

    /// Never LIST_DEFAULT: a list that names no bullet has discs.
    [[nodiscard]] ArtGlobal::BulletType GetBulletType() const { return eBulletType; }

private:
    ArtGlobal::BulletType eBulletType;
};

class OLTag final : public AvTag {
public:
    enum class NumberingStyle : uint8_t {
        DECIMAL,
        UPPER_ALPHA,
        LOWER_ALPHA,
        UPPER_ROMAN,
        LOWER_ROMAN
    };

    static constexpr Kind KIND = OL;
    explicit OLTag(const TagAttributes& _sAttributes);

    [[nodiscard]] NumberingStyle GetNumberingStyle() const { return eNumberingStyle; }
    [[nodiscard]] int32_t GetStart() const { return nStart; }

private:
    NumberingStyle eNumberingStyle;
    int32_t nStart;
};

class LITag final : public AvTag {
public:
    static constexpr Kind KIND = LI;
    explicit LITag(const TagAttributes& _sAttributes);

    /// LIST_DEFAULT when the item takes the bullet of its list.
    [[nodiscard]] ArtGlobal::BulletType GetBulletType() const { return eBulletType; }

private:
    ArtGlobal::BulletType eBulletType;
};

/// TXRLI: an entry of the article's outline.
class TOCItemTag final : public AvTag {
public:
    static constexpr Kind KIND = TXRLI;
    explicit TOCItemTag(const TagAttributes& _sAttributes);

    [[nodiscard]] const std::string& GetName() const { return sName; }
    [[nodiscard]] const std::string& GetAnchor() const { return sAnchor; }
    [[nodiscard]] int32_t GetLevel() const { return nLevel; }

private:
    std::string sName;
    std::string sAnchor;
    int32_t nLevel;
};
