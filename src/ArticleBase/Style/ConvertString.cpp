/*
 * Copies a text into the caller's buffer in ANSI or ASCII spelling and leaves out the tags of the
 * older markup. Both public functions share one routine and differ only in the spelling they pass.
 * The result is 1 in every case, so it does not tell whether text was cut off.
 */
#include "ArticleBase/Style/ConvertString.h"

#include "ArticleBase/Style/NamedCharTable.h"
#include "Platform/Guarded.h"
#include "Platform/Text.h"

namespace {

/// The length of the tag of the older markup that the text starts with, or 0.
size_t MeasureLegacyTag(std::string_view sText) {
    static constexpr std::string_view LEGACY_TAGS[] = {
        "<ep>",      "<bcad>",    "</bcad>", "<emph1>",  "</emph1>",
        "<emph1c>",  "</emph1c>", "<emph2>", "</emph2>", "<credit>",
        "</credit>", "<sup>",     "</sup>",  "<sub>",    "</sub>"};
    // The order of the list does not matter: each entry ends with its only ">", so none is the
    // start of another.
    for (const std::string_view sTag : LEGACY_TAGS) {
        if (Platform::StartsWithNoCase(sText, sTag))
            return sTag.size();
    }
    return 0;
}

int ConvertStringWithCharMap(NamedCharTable::Spelling eSpelling, const char* pacSource,
                             size_t nSourceLength, char* pszDestination, size_t nDestinationSize) {
    // Nothing is written in this case, not even a terminator.
    if (!pacSource || !pszDestination || nDestinationSize == 0)
        return 1;

    // nSourceLength is an upper limit; a zero byte ends the text earlier.
    std::string_view sRest(pacSource, std::find(pacSource, pacSource + nSourceLength, '\0'));
    // Without memory the result is empty.
    const std::string sResult = Platform::Guarded(std::string(), [&] {
        std::string sSpelled;
        while (!sRest.empty()) {
            // Only the tag goes, not what it encloses: "H<sub>2</sub>" skips 5 and 6 characters
            // and spells "H" and "2". Another "<" is spelled like other characters.
            const size_t nTagLength = sRest[0] == '<' ? MeasureLegacyTag(sRest) : 0;
            if (nTagLength == 0)
                NamedCharTable::GetInstance().AppendSpelled(sRest.substr(0, 1), 0, eSpelling,
                                                            sSpelled);
            sRest.remove_prefix(std::max<size_t>(nTagLength, 1));
        }
        return sSpelled;
    });
    // Copies at most nDestinationSize - 1 characters and ends them with a zero: a size of 4 keeps
    // 3.
    pszDestination[sResult.copy(pszDestination, nDestinationSize - 1)] = '\0';
    return 1;
}

} // namespace

int ConvertStringToAnsi(const char* pacSource, unsigned short nSourceLength, char* pszDestination,
                        unsigned short nDestinationSize) {
    return ConvertStringWithCharMap(NamedCharTable::Spelling::ANSI, pacSource, nSourceLength,
                                    pszDestination, nDestinationSize);
}

int ConvertStringToAscii(const char* pacSource, unsigned short nSourceLength, char* pszDestination,
                         unsigned short nDestinationSize) {
    return ConvertStringWithCharMap(NamedCharTable::Spelling::ASCII, pacSource, nSourceLength,
                                    pszDestination, nDestinationSize);
}
