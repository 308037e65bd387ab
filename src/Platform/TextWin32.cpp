#include "Platform/Text.h"

#include "Platform/Win32.h"

namespace Platform {

char ToUpperAnsi(char c) {
    CharUpperBuffA(&c, 1);
    return c;
}

char ToLowerAnsi(char c) {
    CharLowerBuffA(&c, 1);
    return c;
}

bool IsLetterAnsi(char c) {
    return IsCharAlphaA(c) != FALSE;
}

bool EqualsInFrench(std::string_view sA, std::string_view sB, bool bCaseSensitive) {
    constexpr LCID FRENCH = MAKELCID(MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH), SORT_DEFAULT);
    return CompareStringA(FRENCH, bCaseSensitive ? 0 : NORM_IGNORECASE, sA.data(),
                          static_cast<int>(sA.size()), sB.data(),
                          static_cast<int>(sB.size())) == CSTR_EQUAL;
}

} // namespace Platform
