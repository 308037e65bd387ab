/*
 * Builds one flat table of characters from three constant glyph lists and the plain ASCII range,
 * then hands out a view of it. A row of the lists gives a name, a Unicode number, a place in a
 * font and an ASCII spelling, and BuildTable turns it into an entry with a database character and
 * an ANSI text. The order in which the groups are added is part of the result, because the first
 * of several entries with the same number counts as the character's own. Entries hold only views,
 * so their texts must live in static storage.
 */
#include "HostLibs/Media/CharacterTable.h"

#include <array>
#include <vector>

namespace {

// A row from which an entry is made. For the markup and text lists nPlaceInFont is both the
// database character and the ANSI byte; for the symbol list it is only an offset from
// SYMBOL_FONT_BASE.
struct NamedGlyph {
    std::string_view sName;
    uint16_t nCode;
    uint8_t nPlaceInFont;
    std::string_view sAscii;
};

// Lifts symbol places above the range of one byte, so that they can't clash with text characters.
// Alpha has place 0x61, which is also the letter "a": it becomes 256 + 97 = 353, while "a" stays
// 97.
constexpr uint16_t SYMBOL_FONT_BASE = 256;

/// The ASCII characters that markup reserves.
constexpr NamedGlyph MARKUP_GLYPHS[] = {
    {"quot", 0x0022, 0x22, "\""}, {"amp", 0x0026, 0x26, "&"}, {"apos", 0x0027, 0x27, "'"},
    {"lt", 0x003C, 0x3C, "<"},    {"gt", 0x003E, 0x3E, ">"},
};

// Places from 0x80 up are Windows-1252 bytes; 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no row and so
// stay unknown. The two bullets at the end reuse places that are already taken, and must stay
// behind the owners: 0x95 then still leads to "bull" and 0x6F to the plain letter, while the name
// "BulletCircle" and the code 0x25E6 lead to 0x6F.
constexpr NamedGlyph TEXT_FONT_GLYPHS[] = {
    {"euro", 0x20AC, 0x80, "EUR"},
    {"sbquo", 0x201A, 0x82, "'"},
    {"fnof", 0x0192, 0x83, "f"},
    {"bdquo", 0x201E, 0x84, "\""},
    {"hellip", 0x2026, 0x85, "..."},
    {"dagger", 0x2020, 0x86, "+"},
    {"Dagger", 0x2021, 0x87, "++"},
    {"circ", 0x02C6, 0x88, "^"},
    {"permil", 0x2030, 0x89, "o/oo"},
    {"Scaron", 0x0160, 0x8A, "S"},
    {"lsaquo", 0x2039, 0x8B, "<"},
    {"OElig", 0x0152, 0x8C, "OE"},
    {"Zcaron", 0x017D, 0x8E, "Z"},
    {"lsquo", 0x2018, 0x91, "'"},
    {"rsquo", 0x2019, 0x92, "'"},
    {"ldquo", 0x201C, 0x93, "\""},
    {"rdquo", 0x201D, 0x94, "\""},
    {"bull", 0x2022, 0x95, "*"},
    {"ndash", 0x2013, 0x96, "-"},
    {"mdash", 0x2014, 0x97, "--"},
    {"tilde", 0x02DC, 0x98, "~"},
    {"trade", 0x2122, 0x99, "(TM)"},
    {"scaron", 0x0161, 0x9A, "s"},
    {"rsaquo", 0x203A, 0x9B, ">"},
    {"oelig", 0x0153, 0x9C, "oe"},
    {"zcaron", 0x017E, 0x9E, "z"},
    {"Yuml", 0x0178, 0x9F, "Y"},
    {"nbsp", 0x00A0, 0xA0, " "},
    {"iexcl", 0x00A1, 0xA1, "!"},
    {"cent", 0x00A2, 0xA2, "c"},
    {"pound", 0x00A3, 0xA3, "GBP"},
    {"curren", 0x00A4, 0xA4, "$"},
    {"yen", 0x00A5, 0xA5, "JPY"},
    {"brvbar", 0x00A6, 0xA6, "|"},
    {"sect", 0x00A7, 0xA7, "S"},
    {"uml", 0x00A8, 0xA8, "\""},
    {"copy", 0x00A9, 0xA9, "(c)"},
    {"ordf", 0x00AA, 0xAA, "a"},
    {"laquo", 0x00AB, 0xAB, "<<"},
    {"not", 0x00AC, 0xAC, "not"},
    {"shy", 0x00AD, 0xAD, "-"},
    {"reg", 0x00AE, 0xAE, "(R)"},
    {"macr", 0x00AF, 0xAF, "-"},
    {"deg", 0x00B0, 0xB0, "deg"},
    {"plusmn", 0x00B1, 0xB1, "+/-"},
    {"sup2", 0x00B2, 0xB2, "2"},
    {"sup3", 0x00B3, 0xB3, "3"},
    {"acute", 0x00B4, 0xB4, "'"},
    {"micro", 0x00B5, 0xB5, "u"},
    {"para", 0x00B6, 0xB6, "P"},
    {"middot", 0x00B7, 0xB7, "."},
    {"cedil", 0x00B8, 0xB8, ","},
    {"sup1", 0x00B9, 0xB9, "1"},
    {"ordm", 0x00BA, 0xBA, "o"},
    {"raquo", 0x00BB, 0xBB, ">>"},
    {"frac14", 0x00BC, 0xBC, "1/4"},
    {"frac12", 0x00BD, 0xBD, "1/2"},
    {"frac34", 0x00BE, 0xBE, "3/4"},
    {"iquest", 0x00BF, 0xBF, "?"},
    {"Agrave", 0x00C0, 0xC0, "A"},
    {"Aacute", 0x00C1, 0xC1, "A"},
    {"Acirc", 0x00C2, 0xC2, "A"},
    {"Atilde", 0x00C3, 0xC3, "A"},
    {"Auml", 0x00C4, 0xC4, "A"},
    {"Aring", 0x00C5, 0xC5, "A"},
    {"AElig", 0x00C6, 0xC6, "AE"},
    {"Ccedil", 0x00C7, 0xC7, "C"},
    {"Egrave", 0x00C8, 0xC8, "E"},
    {"Eacute", 0x00C9, 0xC9, "E"},
    {"Ecirc", 0x00CA, 0xCA, "E"},
    {"Euml", 0x00CB, 0xCB, "E"},
    {"Igrave", 0x00CC, 0xCC, "I"},
    {"Iacute", 0x00CD, 0xCD, "I"},
    {"Icirc", 0x00CE, 0xCE, "I"},
    {"Iuml", 0x00CF, 0xCF, "I"},
    {"ETH", 0x00D0, 0xD0, "D"},
    {"Ntilde", 0x00D1, 0xD1, "N"},
    {"Ograve", 0x00D2, 0xD2, "O"},
    {"Oacute", 0x00D3, 0xD3, "O"},
    {"Ocirc", 0x00D4, 0xD4, "O"},
    {"Otilde", 0x00D5, 0xD5, "O"},
    {"Ouml", 0x00D6, 0xD6, "O"},
    {"times", 0x00D7, 0xD7, "x"},
    {"Oslash", 0x00D8, 0xD8, "O"},
    {"Ugrave", 0x00D9, 0xD9, "U"},
    {"Uacute", 0x00DA, 0xDA, "U"},
    {"Ucirc", 0x00DB, 0xDB, "U"},
    {"Uuml", 0x00DC, 0xDC, "U"},
    {"Yacute", 0x00DD, 0xDD, "Y"},
    {"THORN", 0x00DE, 0xDE, "Th"},
    {"szlig", 0x00DF, 0xDF, "ss"},
    {"agrave", 0x00E0, 0xE0, "a"},
    {"aacute", 0x00E1, 0xE1, "a"},
    {"acirc", 0x00E2, 0xE2, "a"},
    {"atilde", 0x00E3, 0xE3, "a"},
    {"auml", 0x00E4, 0xE4, "a"},
    {"aring", 0x00E5, 0xE5, "a"},
    {"aelig", 0x00E6, 0xE6, "ae"},
    {"ccedil", 0x00E7, 0xE7, "c"},
    {"egrave", 0x00E8, 0xE8, "e"},
    {"eacute", 0x00E9, 0xE9, "e"},
    {"ecirc", 0x00EA, 0xEA, "e"},
    {"euml", 0x00EB, 0xEB, "e"},
    {"igrave", 0x00EC, 0xEC, "i"},
    {"iacute", 0x00ED, 0xED, "i"},
    {"icirc", 0x00EE, 0xEE, "i"},
    {"iuml", 0x00EF, 0xEF, "i"},
    {"eth", 0x00F0, 0xF0, "d"},
    {"ntilde", 0x00F1, 0xF1, "n"},
    {"ograve", 0x00F2, 0xF2, "o"},
    {"oacute", 0x00F3, 0xF3, "o"},
    {"ocirc", 0x00F4, 0xF4, "o"},
    {"otilde", 0x00F5, 0xF5, "o"},
    {"ouml", 0x00F6, 0xF6, "o"},
    {"divide", 0x00F7, 0xF7, "/"},
    {"oslash", 0x00F8, 0xF8, "o"},
    {"ugrave", 0x00F9, 0xF9, "u"},
    {"uacute", 0x00FA, 0xFA, "u"},
    {"ucirc", 0x00FB, 0xFB, "u"},
    {"uuml", 0x00FC, 0xFC, "u"},
    {"yacute", 0x00FD, 0xFD, "y"},
    {"thorn", 0x00FE, 0xFE, "th"},
    {"yuml", 0x00FF, 0xFF, "y"},
    {"BulletDisc", 0x2022, 0x95, "*"},
    // Text fonts have no ring, so the letter stands in for it.
    {"BulletCircle", 0x25E6, 0x6F, "o"},
};

// Names differ by case alone, as with "delta" at 0x64 and "Delta" at 0x44, so they must not be
// folded. A place may equal one in the text list, such as 0xA2 for both "prime" and "cent", since
// the base keeps the two apart.
constexpr NamedGlyph SYMBOL_FONT_GLYPHS[] = {
    {"alpha", 0x03B1, 0x61, "alpha"},     {"beta", 0x03B2, 0x62, "beta"},
    {"gamma", 0x03B3, 0x67, "gamma"},     {"delta", 0x03B4, 0x64, "delta"},
    {"epsilon", 0x03B5, 0x65, "epsilon"}, {"zeta", 0x03B6, 0x7A, "zeta"},
    {"eta", 0x03B7, 0x68, "eta"},         {"theta", 0x03B8, 0x71, "theta"},
    {"iota", 0x03B9, 0x69, "iota"},       {"kappa", 0x03BA, 0x6B, "kappa"},
    {"lambda", 0x03BB, 0x6C, "lambda"},   {"mu", 0x03BC, 0x6D, "mu"},
    {"nu", 0x03BD, 0x6E, "nu"},           {"xi", 0x03BE, 0x78, "xi"},
    {"omicron", 0x03BF, 0x6F, "omicron"}, {"pi", 0x03C0, 0x70, "pi"},
    {"rho", 0x03C1, 0x72, "rho"},         {"sigma", 0x03C3, 0x73, "sigma"},
    {"tau", 0x03C4, 0x74, "tau"},         {"upsilon", 0x03C5, 0x75, "upsilon"},
    {"phi", 0x03C6, 0x66, "phi"},         {"chi", 0x03C7, 0x63, "chi"},
    {"psi", 0x03C8, 0x79, "psi"},         {"omega", 0x03C9, 0x77, "omega"},
    {"Gamma", 0x0393, 0x47, "Gamma"},     {"Delta", 0x0394, 0x44, "Delta"},
    {"Theta", 0x0398, 0x51, "Theta"},     {"Lambda", 0x039B, 0x4C, "Lambda"},
    {"Xi", 0x039E, 0x58, "Xi"},           {"Pi", 0x03A0, 0x50, "Pi"},
    {"Sigma", 0x03A3, 0x53, "Sigma"},     {"Phi", 0x03A6, 0x46, "Phi"},
    {"Psi", 0x03A8, 0x59, "Psi"},         {"Omega", 0x03A9, 0x57, "Omega"},
    {"minus", 0x2212, 0x2D, "-"},         {"prime", 0x2032, 0xA2, "'"},
    {"le", 0x2264, 0xA3, "<="},           {"infin", 0x221E, 0xA5, "infinity"},
    {"larr", 0x2190, 0xAC, "<-"},         {"rarr", 0x2192, 0xAE, "->"},
    {"Prime", 0x2033, 0xB2, "\""},        {"ge", 0x2265, 0xB3, ">="},
    {"ne", 0x2260, 0xB9, "!="},           {"asymp", 0x2248, 0xBB, "~"},
    {"radic", 0x221A, 0xD6, "sqrt"},
};

/// A text of the one byte, which lasts as long as the library.
std::string_view TextOfByte(uint8_t nByte) {
    // Holds each byte at its own index, so a view of length one into it spells that byte. It has
    // to be static, because entries keep the view long after this call. The view isn't
    // zero-terminated: the next byte value follows it directly.
    static constexpr auto acBytes = [] {
        std::array<char, 256> acAll{};
        // The counter is wider than a byte on purpose: a uint8_t would wrap from 255 to 0 and
        // never reach 256.
        for (size_t n = 0; n < acAll.size(); ++n)
            acAll[n] = static_cast<char>(n);
        return acAll;
    }();
    return {&acBytes[nByte], 1};
}

// Adds markup characters, plain ASCII, text glyphs and symbols, in that order. A new group that
// shares codes or places with an older one belongs after it, or it would take over the lookups by
// number.
std::vector<CharacterEntry> BuildTable() {
    std::vector<CharacterEntry> asTable;
    const auto AddTextGlyphs = [&](std::span<const NamedGlyph> asGlyphs) {
        for (const auto& [sName, nCode, nPlace, sAscii] : asGlyphs)
            asTable.push_back({sName, nCode, nPlace, TextOfByte(nPlace), sAscii});
    };

    // These come before the ASCII loop, which adds the same five characters again without a name.
    // With the order reversed, looking up 0x26 would find the nameless entry and no longer yield
    // "amp".
    AddTextGlyphs(MARKUP_GLYPHS);
    for (uint8_t n = 0; n <= '~'; ++n) {
        // Keeps tab, LF, CR and 0x20 to 0x7E; other control characters and 0x7F get no entry. The
        // empty name marks a character that markup can't name.
        if (n >= ' ' || n == '\t' || n == '\n' || n == '\r')
            asTable.push_back({{}, n, n, TextOfByte(n), TextOfByte(n)});
    }
    AddTextGlyphs(TEXT_FONT_GLYPHS);
    for (const auto& [sName, nCode, nPlace, sAscii] : SYMBOL_FONT_GLYPHS) {
        // The sum is an int, hence the cast; with a place of at most 255 it can't exceed 511.
        const auto nDatabaseChar = static_cast<uint16_t>(SYMBOL_FONT_BASE + nPlace);
        // The ASCII spelling serves as the ANSI text too, because the place means something else
        // outside the symbol font: "radic" lies at 0xD6, which is "Ouml" in the text list.
        asTable.push_back({sName, nCode, nDatabaseChar, sAscii, sAscii});
    }
    return asTable;
}

} // namespace

std::span<const CharacterEntry> GetCharacterTable() {
    // Built on the first call and never changed after that, so pointers to entries and the views
    // in them stay valid. The indexes in ZCharMap.cpp depend on this.
    static const std::vector<CharacterEntry> asTable = BuildTable();
    return asTable;
}
