#include "Platform/Text.h"

#include <array>

namespace Platform {
namespace {

/// The letters of code page 1252.
struct Alphabet {
    constexpr Alphabet() {
        for (int nCode = 0; nCode < 256; ++nCode)
            acUpper[nCode] = acLower[nCode] = static_cast<char>(nCode);
        for (int nUpper = 'A'; nUpper <= 'Z'; ++nUpper)
            AddPair(nUpper, nUpper + 0x20);
        for (int nUpper = 0xC0; nUpper <= 0xDE; ++nUpper) {
            if (nUpper != MULTIPLICATION_SIGN)
                AddPair(nUpper, nUpper + 0x20);
        }
        for (const int nUpper : {0x8A, 0x8C, 0x8E})
            AddPair(nUpper, nUpper + 0x10);
        AddPair(0x9F, 0xFF);
        for (const int nCaseless : {0x83, 0xAA, 0xB5, 0xBA, 0xDF})
            abLetter[nCaseless] = true;
    }

    constexpr void AddPair(int nUpper, int nLower) {
        acLower[nUpper] = static_cast<char>(nLower);
        acUpper[nLower] = static_cast<char>(nUpper);
        abLetter[nUpper] = abLetter[nLower] = true;
    }

    static constexpr int MULTIPLICATION_SIGN = 0xD7;
    std::array<char, 256> acUpper{};
    std::array<char, 256> acLower{};
    std::array<bool, 256> abLetter{};
};

constexpr Alphabet ALPHABET;

} // namespace

char ToUpperAnsi(char c) {
    return ALPHABET.acUpper[static_cast<uint8_t>(c)];
}

char ToLowerAnsi(char c) {
    return ALPHABET.acLower[static_cast<uint8_t>(c)];
}

bool IsLetterAnsi(char c) {
    return ALPHABET.abLetter[static_cast<uint8_t>(c)];
}

// French tells accents apart, so equality comes down to the case of accented letters.
bool EqualsInFrench(std::string_view sA, std::string_view sB, bool bCaseSensitive) {
    if (bCaseSensitive)
        return sA == sB;
    return std::ranges::equal(sA, sB, {}, ToLowerAnsi, ToLowerAnsi);
}

} // namespace Platform
