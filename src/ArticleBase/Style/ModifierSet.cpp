/*
 * Turns a modifier's name into its bit by the name's position in a table: "italic" matches index 2
 * and sets bit 0x04.
 */
#include "ArticleBase/Style/ModifierSet.h"

#include "Platform/Text.h"

bool ModifierSet::AddByName(std::string_view sName) {
    // Must keep the order of the enum; the assertion below checks only the number of names.
    static constexpr std::string_view NAMES[] = {
        "BOLD", "UNDERLINE", "ITALIC", "SUPERSCRIPT", "SUBSCRIPT", "FIXED", "SMALL_CAPS", "HILITE"};
    static_assert(std::size(NAMES) == HILITE + 1);

    for (size_t nIndex = 0; nIndex < std::size(NAMES); ++nIndex) {
        if (Platform::EqualsNoCase(sName, NAMES[nIndex])) {
            Add(static_cast<Modifier>(nIndex));
            return true;
        }
    }
    return false;
}
