/*
 * Turns the text of a tag into typed attribute values. The tag text is split into entries once,
 * and each getter looks up its name there and converts the string it finds. Numbers are clamped
 * and words are matched against fixed lists, so the tag classes can store the results of those
 * getters without checking them again.
 */
#include "ArticleBase/Markup/TagAttributes.h"

#include "Platform/Text.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

/// The code of the word that the text is, in any letter case; the zero code when it is none of
/// them.
template <class Code>
Code CodeOfWord(std::string_view sText,
                std::initializer_list<std::pair<std::string_view, Code>> asWords) {
    for (const auto& [sWord, eCode] : asWords) {
        if (Platform::EqualsNoCase(sText, sWord))
            return eCode;
    }
    // A value-initialized enum is its zero code, so unknown words need no error path.
    return Code{};
}

int32_t ParsePixels(std::string_view sText) {
    // Negative sizes become 0 and huge ones MAX_PIXELS.
    return std::clamp(Platform::ParseInt(sText), 0, TagAttributes::MAX_PIXELS);
}

} // namespace

TagAttributes::TagAttributes(std::string_view _sTagText) : sEntries(std::string(_sTagText)) {}

std::string_view TagAttributes::GetWord() const {
    const auto& asEntries = sEntries.GetEntries();
    // The result is a view and not a copy, so it must not outlive the entries it points into.
    return asEntries.empty() ? std::string_view() : asEntries.front().sName;
}

std::string TagAttributes::GetStringAttribute(std::string_view sName) const {
    return sEntries.GetValue(sName);
}

int32_t TagAttributes::GetIntAttribute(std::string_view sName, int32_t nDefault) const {
    const std::string sValue = GetStringAttribute(sName);
    // An empty value counts as a missing one and gives the default, while an explicit "0" is kept
    // as 0.
    return sValue.empty() ? nDefault : Platform::ParseInt(sValue);
}

bool TagAttributes::GetFlag(std::string_view sName, bool bDefault) const {
    // The default travels as 1 or 0, so an empty value brings it back unchanged. Any number but 0
    // sets the flag.
    return GetIntAttribute(sName, bDefault ? 1 : 0) != 0;
}

int32_t TagAttributes::GetPixels(std::string_view sName) const {
    return ParsePixels(GetStringAttribute(sName));
}

int32_t TagAttributes::GetSpan(std::string_view sName) const {
    // The lower bound turns 0 and negative spans into 1.
    return std::clamp(GetIntAttribute(sName), 1, MAX_SPAN);
}

TagWidth TagAttributes::GetWidthAttribute() const {
    const std::string sValue = GetStringAttribute("WIDTH");
    // The size test keeps a lone "%", which has no number, from counting as a percentage.
    return {ParsePixels(sValue), sValue.size() > 1 && sValue.ends_with('%')};
}

Align TagAttributes::GetAlignAttribute() const {
    // "center" gives Align::CENTER, while a word outside the list, such as "justify", gives the
    // zero code.
    return CodeOfWord<Align>(
        GetStringAttribute("ALIGN"),
        {{"LEFT", Align::LEFT}, {"CENTER", Align::CENTER}, {"RIGHT", Align::RIGHT}});
}

VAlign TagAttributes::GetVAlignAttribute() const {
    return CodeOfWord<VAlign>(GetStringAttribute("VALIGN"), {{"TOP", VAlign::TOP},
                                                             {"MIDDLE", VAlign::MIDDLE},
                                                             {"BOTTOM", VAlign::BOTTOM},
                                                             {"BASELINE", VAlign::BASELINE}});
}

ZColor TagAttributes::GetColorAttribute(std::string_view sName) const {
    return ParseHexColor(GetStringAttribute(sName));
}

ArtGlobal::BulletType TagAttributes::GetBulletTypeAttribute(std::string_view sName) const {
    return CodeOfWord<ArtGlobal::BulletType>(GetStringAttribute(sName),
                                             {{"DISC", ArtGlobal::LIST_DISC},
                                              {"CIRCLE", ArtGlobal::LIST_CIRCLE},
                                              {"SQUARE", ArtGlobal::LIST_SQUARE}});
}

ZColor ParseHexColor(std::string_view sText) {
    // A color needs the "#" and at least one character after it; anything else gives the default
    // ZColor.
    if (sText.size() < 2 || !sText.starts_with('#'))
        return {};
    // The "#" gives way to "0x", so "#FF8040" is read as 0xFF8040.
    const int32_t nRGB = convertStringToLong(std::string("0x").append(sText.substr(1)).c_str());
    // Each component sits in the low byte of its argument and the higher bits are not masked off
    // here: for 0xFF8040 the second argument is 0xFF80, whose low byte 0x80 is the green.
    return {nRGB >> 16, nRGB >> 8, nRGB};
}
