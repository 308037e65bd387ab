#include "HostLibs/Settings/Escapes.h"

#include "Platform/Text.h"

#include <charconv>
#include <optional>

using Platform::ToLowerAscii;

namespace {

constexpr char CAPITAL_MARK = '^';
constexpr size_t ESCAPE_LENGTH = 3;

bool IsPlain(char c) {
    return Platform::IsLetterAscii(c) || Platform::IsDigit(c) || c == '.' || c == '-';
}

void AppendByte(std::string& sText, char c, bool bEscape) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    const auto nByte = static_cast<unsigned char>(c);
    if (bEscape)
        sText.append({'%', DIGITS[nByte / 16], DIGITS[nByte % 16]});
    else
        sText += c;
}

/// The byte for which an escape at the start of the text stands.
std::optional<char> ReadEscape(std::string_view sText) {
    if (sText.size() < ESCAPE_LENGTH || sText.front() != '%')
        return std::nullopt;
    unsigned char nByte = 0;
    const char* pacEnd = sText.data() + ESCAPE_LENGTH;
    if (std::from_chars(sText.data() + 1, pacEnd, nByte, 16).ptr != pacEnd)
        return std::nullopt;
    return static_cast<char>(nByte);
}

} // namespace

std::string EscapeKey(std::string_view sKey) {
    std::string sText = sKey.empty() ? "%" : "";
    for (const char c : sKey)
        AppendByte(sText, c, !IsPlain(c) && c != '_');
    return sText;
}

std::string EscapeValue(std::string_view sValue) {
    std::string sText;
    for (size_t nIndex = 0; nIndex < sValue.size(); ++nIndex) {
        const char c = sValue[nIndex];
        const bool bAtEnd = nIndex == 0 || nIndex + 1 == sValue.size();
        AppendByte(sText, c,
                   static_cast<unsigned char>(c) < ' ' || (c == ' ' && bAtEnd) ||
                       ReadEscape(sValue.substr(nIndex)));
    }
    return sText;
}

std::string UnescapeValue(std::string_view sText) {
    std::string sValue;
    while (!sText.empty()) {
        const std::optional<char> cEscaped = ReadEscape(sText);
        sValue += cEscaped.value_or(sText.front());
        sText.remove_prefix(cEscaped ? ESCAPE_LENGTH : 1);
    }
    return sValue;
}

std::string EscapeLevelName(std::string_view sName) {
    std::string sText;
    for (const char c : sName) {
        if (c != ToLowerAscii(c))
            sText += CAPITAL_MARK;
        AppendByte(sText, c, !IsPlain(c));
    }
    return sText;
}

std::string UnescapeLevelName(std::string_view sText) {
    std::string sCased;
    bool bCapital = false;
    for (const char c : ToLowerAscii(sText)) {
        if (c != CAPITAL_MARK)
            sCased += bCapital && Platform::IsLetterAscii(c) ? static_cast<char>(c - 'a' + 'A') : c;
        bCapital = c == CAPITAL_MARK;
    }
    return UnescapeValue(sCased);
}
