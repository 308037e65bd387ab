#pragma once

#include "ArticleBase/Display/ItemCodes.h"
#include "ArticleBase/Foundation/ZColor.h"
#include "HostLibs/Files/ZCmdLine.h"

#include <cstdint>
#include <string>
#include <string_view>

/// A WIDTH attribute: pixels, or a percentage of the room there is. 0 leaves the width open.
struct TagWidth {
    int32_t nValue = 0;
    bool bPercent = false;
};

/// The text between a tag's angle brackets, read as a word and typed attributes.
/// An attribute with an empty value counts as absent.
class TagAttributes {
public:
    /// Numbers from markup size allocations and loops, so they are kept within bounds.
    static constexpr int32_t MAX_PIXELS = 32767;
    static constexpr int32_t MAX_SPAN = 1000;

    explicit TagAttributes(std::string_view _sTagText);

    /// The tag's first word, with the slash of an end tag.
    [[nodiscard]] std::string_view GetWord() const;

    [[nodiscard]] std::string GetStringAttribute(std::string_view sName) const;
    /// The default stands in for an absent value only: one that is no number gives 0.
    [[nodiscard]] int32_t GetIntAttribute(std::string_view sName, int32_t nDefault = 0) const;
    [[nodiscard]] bool GetFlag(std::string_view sName, bool bDefault = false) const;
    /// 0 to MAX_PIXELS.
    [[nodiscard]] int32_t GetPixels(std::string_view sName) const;
    /// 1 to MAX_SPAN.
    [[nodiscard]] int32_t GetSpan(std::string_view sName) const;
    [[nodiscard]] TagWidth GetWidthAttribute() const;
    [[nodiscard]] Align GetAlignAttribute() const;
    [[nodiscard]] VAlign GetVAlignAttribute() const;
    [[nodiscard]] ZColor GetColorAttribute(std::string_view sName) const;
    [[nodiscard]] ArtGlobal::BulletType GetBulletTypeAttribute(std::string_view sName) const;

private:
    ZCmdLine sEntries;
};

/// The colour written as "#rrggbb"; not set for a text of any other form.
[[nodiscard]] ZColor ParseHexColor(std::string_view sText);
