#include "Platform/Text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Platform {

std::string ToLowerAscii(std::string_view sText) {
    std::string sLower(sText);
    for (char& c : sLower)
        c = ToLowerAscii(c);
    return sLower;
}

std::string_view Trim(std::string_view sText) {
    while (!sText.empty() && IsSpace(sText.front()))
        sText.remove_prefix(1);
    while (!sText.empty() && IsSpace(sText.back()))
        sText.remove_suffix(1);
    return sText;
}

int64_t ParseInt64(std::string_view sText) {
    using Limits = std::numeric_limits<int64_t>;

    sText = Trim(sText);
    const bool bNegative = sText.starts_with('-');
    if (bNegative || sText.starts_with('+'))
        sText.remove_prefix(1);

    int64_t nValue = 0;
    for (const char c : sText) {
        if (!IsDigit(c))
            break;
        if (nValue > (Limits::max() - (c - '0')) / 10)
            return bNegative ? Limits::min() : Limits::max();
        nValue = nValue * 10 + (c - '0');
    }
    return bNegative ? -nValue : nValue;
}

int32_t ParseInt(std::string_view sText) {
    return static_cast<int32_t>(std::clamp<int64_t>(ParseInt64(sText), INT32_MIN, INT32_MAX));
}

double ParseDouble(std::string_view sText) {
    sText = Trim(sText);
    if (sText.starts_with('+'))
        sText.remove_prefix(1);
    double fValue = 0;
    std::from_chars(sText.data(), sText.data() + sText.size(), fValue);
    return std::isfinite(fValue) ? fValue : 0;
}

} // namespace Platform
