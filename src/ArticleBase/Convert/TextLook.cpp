/*
 * Turns style names, FONT tags and modifiers into the font and colour of the text being converted.
 * Style names are looked up in the sheet's active group, so a change of size moves the sheet to
 * another group and looks the current style up again. A new style, modifier or size ends in
 * RefreshFont(), which picks the font from style and modifiers together. BeginFont() and EndFont()
 * keep a stack, so an outer element's size and colour return when an inner one closes.
 */
#include "ArticleBase/Convert/TextLook.h"

#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Foundation/Saturate.h"
#include "ArticleBase/Markup/TagAttributes.h"
#include "ArticleBase/Markup/TextTags.h"
#include "ArticleBase/Style/StyleSheet.h"
#include "Platform/Text.h"

#include <algorithm>

namespace {

/// The style of a heading is this with its level, or else this alone.
constexpr const char* HEADING_STYLE = "TITLE";
// Groups start at 0 and absolute sizes at 1: size 3 is group 2, and size 9 is held at group 6.
constexpr int64_t LARGEST_SIZE_INDEX = 6;

} // namespace

TextLook::TextLook(StyleSheet& _sStyleSheet, Viewport& _sViewport)
    : sStyleSheet(_sStyleSheet), sViewport(_sViewport) {
    StartInBaseGroup();
    sModifiers = psStyle->GetModifiers();
    sColor = sDefaultColor;
    RefreshFont();
}

// The font is copied, not picked anew, so it can differ from what psStyle alone would give until a
// style, modifier or size is set. The FONT stack starts empty.
TextLook::TextLook(NestedIn _sNesting)
    : sStyleSheet(_sNesting.sOuter.sStyleSheet), sViewport(_sNesting.sOuter.sViewport),
      sModifiers(_sNesting.sOuter.sModifiers), nFontID(_sNesting.sOuter.nFontID),
      sColor(_sNesting.sOuter.sColor) {
    StartInBaseGroup();
}

TextLook TextLook::MakeNested() const {
    return TextLook(NestedIn{*this});
}

void TextLook::StartInBaseGroup() {
    sStyleSheet.SetActiveGroupIndex(sStyleSheet.GetBaseGroupIndex());
    psNormalStyle = FindNormalStyle();
    psStyle = psNormalStyle;
    sDefaultColor = sViewport.GetNormalTextColor();
}

/// A sheet is sure to have the style only in its first group.
AvStyle* TextLook::FindNormalStyle() const {
    AvStyle* psFound = sStyleSheet.GetStyleFromName(AvStyle::NORMAL);
    return psFound ? psFound
                   : sStyleSheet.GetStyleGroupArray().front()->GetStyleFromName(AvStyle::NORMAL);
}

bool TextLook::SetStyle(const std::string& sName) {
    AvStyle* psFound =
        sName == AvStyle::NORMAL ? FindNormalStyle() : sStyleSheet.GetStyleFromName(sName.c_str());
    if (!psFound)
        return false;
    psStyle = psFound;
    sStyleName = sName;
    sModifiers = psStyle->GetModifiers();
    RefreshFont();
    return true;
}

// Level 2 tries "TITLE2", then "TITLE"; with neither in the group the style stays as it was.
void TextLook::SetHeadingStyle(int32_t nLevel) {
    if (!SetStyle(HEADING_STYLE + std::to_string(nLevel)))
        SetStyle(HEADING_STYLE);
}

void TextLook::SetModifier(ModifierSet::Modifier eModifier, bool bOn) {
    sModifiers.Set(eModifier, bOn);
    RefreshFont();
}

void TextLook::RefreshFont() {
    nFontID = sViewport.GetFont(*psStyle, sModifiers, 0);
}

void TextLook::BeginFont(const FontTag& sTag) {
    if (asFontStack.empty())
        nGroupOutsideFonts = sStyleSheet.GetActiveGroupIndex();
    if (sTag.GetSize() != 0) {
        // A relative size counts from the base group, not from the enclosing FONT: with base 3, +2
        // gives group 5, and a +1 inside it gives 4.
        const int64_t nOrigin = sTag.IsRelative() ? int64_t{sStyleSheet.GetBaseGroupIndex()} : -1;
        SetFontSizeIndex(static_cast<uint32_t>(
            std::clamp<int64_t>(nOrigin + sTag.GetSize(), 0, LARGEST_SIZE_INDEX)));
    }
    if (!sTag.GetColor().empty())
        sColor = GetColorFromName(sTag.GetColor());
    // Pushed even for a tag with neither size nor colour, so that its EndFont() has an entry to
    // pop.
    asFontStack.push_back({sStyleSheet.GetActiveGroupIndex(), sColor});
}

void TextLook::EndFont() {
    // A base index past the last group names no size to go back to.
    uint32_t nOuterGroup = sStyleSheet.GetBaseGroupIndex();
    if (!asFontStack.empty()) {
        asFontStack.pop_back();
        if (nOuterGroup >= sStyleSheet.GetStyleGroupArray().size())
            nOuterGroup = nGroupOutsideFonts;
    }

    if (asFontStack.empty()) {
        sModifiers = psStyle->GetModifiers();
        sColor = sDefaultColor;
    } else {
        nOuterGroup = asFontStack.back().nGroup;
        sColor = asFontStack.back().sColor;
    }
    SetFontSizeIndex(nOuterGroup);
}

// Styles belong to a group, so both pointers are looked up again. The modifiers in force stay,
// unlike in SetStyle().
void TextLook::SetFontSizeIndex(uint32_t nGroup) {
    sStyleSheet.SetActiveGroupIndex(nGroup);
    psNormalStyle = FindNormalStyle();
    psStyle = sStyleSheet.GetStyleFromName(sStyleName.c_str());
    if (!psStyle && Platform::StartsWithNoCase(sStyleName, HEADING_STYLE)) {
        // The name follows the fallback, so later size changes look for plain "TITLE".
        sStyleName = HEADING_STYLE;
        psStyle = sStyleSheet.GetStyleFromName(HEADING_STYLE);
    }
    if (!psStyle) {
        sStyleName = AvStyle::NORMAL;
        psStyle = psNormalStyle;
    }
    RefreshFont();
}

ZColor TextLook::GetColorFromName(const std::string& sName) const {
    const ZColor sWritten = ParseHexColor(sName);
    return sWritten.bSet ? sWritten : sStyleSheet.GetOptionColor(sName.c_str(), sDefaultColor);
}

void TextLook::ResetColor() {
    sDefaultColor = sViewport.GetNormalTextColor();
    sColor = sDefaultColor;
}

int32_t TextLook::GetLeading() const {
    const auto sLeading = sViewport.GetFontLeading(sViewport.GetFont(*psNormalStyle, {}, 0));
    return sLeading ? SaturatingAdd(sLeading->lExternal, sLeading->lInternal) : 0;
}
