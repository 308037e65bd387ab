#pragma once

#include "Platform/Export.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// The modifiers of a run of text.
class ARTICLE_API ModifierSet {
public:
    enum Modifier : uint8_t {
        BOLD,
        UNDERLINE,
        ITALIC,
        SUPERSCRIPT,
        SUBSCRIPT,
        FIXED, ///< The point size is the characters' height, and is not scaled.
        SMALL_CAPS,
        HILITE, ///< A search hit.
    };

    constexpr ModifierSet() = default;
    constexpr ModifierSet(std::initializer_list<Modifier> _aeModifiers) {
        for (const Modifier eModifier : _aeModifiers)
            Add(eModifier);
    }

    constexpr void Add(Modifier eModifier) { nBits |= BitOf(eModifier); }
    constexpr void Add(ModifierSet sOthers) { nBits |= sOthers.nBits; }
    constexpr void Remove(Modifier eModifier) { nBits &= static_cast<uint16_t>(~BitOf(eModifier)); }
    constexpr void Set(Modifier eModifier, bool bOn) { bOn ? Add(eModifier) : Remove(eModifier); }

    /// Adds the modifier that a style sheet calls so, in any case; false when there is none.
    bool AddByName(std::string_view sName);

    [[nodiscard]] constexpr bool Contains(Modifier eModifier) const {
        return (nBits & BitOf(eModifier)) != 0;
    }
    [[nodiscard]] constexpr uint16_t GetBits() const { return nBits; }

    friend constexpr bool operator==(ModifierSet, ModifierSet) = default;

private:
    static constexpr uint16_t BitOf(Modifier eModifier) {
        return static_cast<uint16_t>(1U << eModifier % 32);
    }

    uint16_t nBits = 0;
};
