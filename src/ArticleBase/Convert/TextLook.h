#pragma once

#include "ArticleBase/Display/DisplayInfo.h"
#include "ArticleBase/Foundation/ZColor.h"
#include "ArticleBase/Layout/Glyph.h"
#include "ArticleBase/Style/AvStyle.h"

#include <cstdint>
#include <string>
#include <vector>

class FontTag;
class StyleSheet;
class Viewport;

/// How the text being converted looks: its style, modifiers, font and colour, and the FONT elements
/// in force. A font size is a style group, and the active group belongs to the shared style sheet:
/// every new look puts the sheet back on its base group.
class TextLook {
public:
    /// Starts in the style "NORMAL".
    TextLook(StyleSheet& _sStyleSheet, Viewport& _sViewport);

    /// The look inside a nested element: this one's font, modifiers and colour, until tags of its
    /// own change them under the style "NORMAL".
    [[nodiscard]] TextLook MakeNested() const;

    /// The style's own modifiers replace those in force. False, with nothing changed, when the
    /// active group has no such style.
    bool SetStyle(const std::string& sName);
    void SetHeadingStyle(int32_t nLevel);
    /// Modifiers do not nest: one end tag undoes any number of start tags.
    void SetModifier(ModifierSet::Modifier eModifier, bool bOn);
    void RefreshFont();

    void BeginFont(const FontTag& sTag);
    /// After the outermost FONT the text has the style's own modifiers, the normal colour and the
    /// base size.
    void EndFont();
    /// Takes up the viewport's normal text colour.
    void ResetColor();

    [[nodiscard]] FontID GetFontID() const { return nFontID; }
    [[nodiscard]] Glyph GetGlyph(uint16_t nDatabaseChar) const {
        return Glyph::Find(nDatabaseChar, sViewport, *psStyle, sModifiers);
    }
    [[nodiscard]] Glyph GetBullet(ArtGlobal::BulletType eType) const {
        return Glyph::FindBullet(eType, sViewport, *psStyle, sModifiers);
    }

    /// For text in nFont, which is the current font or a glyph's.
    [[nodiscard]] DisplayInfo GetTextInfo(FontID nFont, bool bSearchHit) const {
        ModifierSet sShown = sModifiers;
        sShown.Set(ModifierSet::HILITE, bSearchHit);
        return {nFont, sShown, sColor.nValue};
    }
    /// For what is not article text and takes no colour: markers, blank lines, the title.
    [[nodiscard]] DisplayInfo GetColorlessInfo(FontID nFont) const { return {nFont, sModifiers}; }

    /// The external and internal leading of normal text at the current size.
    [[nodiscard]] int32_t GetLeading() const;

private:
    struct OpenFont {
        uint32_t nGroup;
        ZColor sColor;
    };
    struct NestedIn {
        const TextLook& sOuter;
    };

    explicit TextLook(NestedIn _sNesting);

    void StartInBaseGroup();
    void SetFontSizeIndex(uint32_t nGroup);
    [[nodiscard]] AvStyle* FindNormalStyle() const;
    [[nodiscard]] ZColor GetColorFromName(const std::string& sName) const;

    StyleSheet& sStyleSheet;
    Viewport& sViewport;
    /// Neither is ever null.
    AvStyle* psStyle = nullptr;
    AvStyle* psNormalStyle = nullptr;
    std::string sStyleName = AvStyle::NORMAL;
    ModifierSet sModifiers;
    FontID nFontID = INVALID_FONT_ID;
    ZColor sColor;
    ZColor sDefaultColor;
    std::vector<OpenFont> asFontStack;
    uint32_t nGroupOutsideFonts = 0;
};
