/*
 * Splits a command line into entries of a name and an optional value, and writes values in a form
 * that the scanner can read back. Next skips blanks, takes a name and, after an '=', a value,
 * while nPosition only moves forward. Quotes and brackets go through SkipGroup, which tells
 * whether the group was closed. Entries are views, so the scanned text must outlive them.
 */
#include "HostLibs/Files/CmdLineSyntax.h"

#include <algorithm>

namespace {

constexpr char QUOTE = '"';

bool IsOpener(char c) {
    return c == QUOTE || c == '[' || c == '<';
}

bool NeedsQuotes(char c) {
    return CmdLineScanner::IsBlank(c) || IsOpener(c) || c == ']' || c == '>';
}

} // namespace

std::string CmdLineEntry::GetValue() const {
    if (!bQuoted || sRawValue.find(QUOTE) == std::string_view::npos)
        return std::string(sRawValue);

    std::string sValue;
    for (size_t nIndex = 0; nIndex < sRawValue.size(); ++nIndex) {
        sValue += sRawValue[nIndex];
        // Quotes inside a quoted value come in pairs, so the second is skipped: a""b gives a"b.
        if (sRawValue[nIndex] == QUOTE)
            ++nIndex;
    }
    return sValue;
}

std::optional<CmdLineEntry> CmdLineScanner::Next() {
    SkipWhile(IsBlank);
    if (IsAtEnd())
        return std::nullopt;

    const size_t nStart = nPosition;
    CmdLineEntry sEntry;
    ReadName(sEntry);
    // An '=' counts only directly after the name: "a =b" is two entries, the second with an empty
    // name.
    if (Accept('='))
        ReadValue(sEntry);
    sEntry.sWritten = GetTextFrom(nStart);
    return sEntry;
}

void CmdLineScanner::ReadName(CmdLineEntry& sEntry) {
    const size_t nStart = nPosition;
    if (IsOpener(sText[nPosition]))
        sEntry.bUnclosed = !SkipGroup();
    else
        SkipWhile([](char c) { return !IsBlank(c) && c != '='; });
    sEntry.sName = GetTextFrom(nStart);
}

void CmdLineScanner::ReadValue(CmdLineEntry& sEntry) {
    const size_t nStart = nPosition;
    if (IsAtEnd() || !IsOpener(sText[nStart])) {
        SkipWhile([](char c) { return !IsBlank(c); });
        sEntry.sRawValue = GetTextFrom(nStart);
        return;
    }

    sEntry.bQuoted = sText[nStart] == QUOTE;
    // This can't hide an unclosed name, since such a name runs to the end of the text and no '='
    // follows it.
    sEntry.bUnclosed = !SkipGroup();
    sEntry.sRawValue = GetTextFrom(nStart);
    if (sText[nStart] != '<') {
        sEntry.sRawValue.remove_prefix(1);
        // An unclosed group has no closing character to take off.
        sEntry.sRawValue.remove_suffix(sEntry.bUnclosed ? 0 : 1);
    }
}

bool CmdLineScanner::SkipGroup() {
    switch (sText[nPosition++]) {
    case QUOTE:
        return SkipRestOfQuotes();
    case '[':
        return SkipRestOfBrackets('[', ']');
    default:
        return SkipRestOfBrackets('<', '>');
    }
}

bool CmdLineScanner::SkipRestOfQuotes() {
    do {
        // When no quote is left, find gives npos, which min turns into the end of the text, where
        // Accept fails.
        nPosition = std::min(sText.find(QUOTE, nPosition), sText.size());
        if (!Accept(QUOTE))
            return false;
    } while (Accept(QUOTE));
    return true;
}

bool CmdLineScanner::SkipRestOfBrackets(char cOpen, char cClose) {
    // Angle brackets hold the reader's own words, in which a lone quote is just a character.
    const bool bQuotesCount = cOpen == '[';
    size_t nDepth = 1;
    while (!IsAtEnd()) {
        const char c = sText[nPosition++];
        if (c == cOpen)
            ++nDepth;
        else if (c == cClose && --nDepth == 0)
            return true;
        else if (c == QUOTE && bQuotesCount)
            SkipRestOfQuotes();
    }
    return false;
}

bool CmdLineScanner::Accept(char c) {
    if (IsAtEnd() || sText[nPosition] != c)
        return false;
    ++nPosition;
    return true;
}

std::string QuoteIfNeeded(std::string_view sValue) {
    return std::ranges::any_of(sValue, NeedsQuotes) ? InQuotes(sValue) : std::string(sValue);
}

std::string InQuotes(std::string_view sValue) {
    std::string sQuoted(1, QUOTE);
    for (const char c : sValue)
        sQuoted.append(c == QUOTE ? 2 : 1, c);
    sQuoted += QUOTE;
    return sQuoted;
}

std::string InBrackets(std::string_view sValue) {
    std::string sEnclosed = std::string("[").append(sValue).append("]");
    // Reading the result back shows whether the brackets hold: "a]b" would become "[a]b]", whose
    // first name is only "[a]", so it goes into quotes instead.
    const std::optional<CmdLineEntry> sRead = CmdLineScanner(sEnclosed).Next();
    if (sRead && !sRead->bUnclosed && sRead->sName.size() == sEnclosed.size())
        return sEnclosed;
    return InQuotes(sValue);
}
