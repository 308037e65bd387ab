/*
 * Splits markup into raw text, tags, entities and comments. The caller asks FindNextTag how much
 * raw text comes first, takes that off and hands the rest to ReadTag, which chooses a reader by
 * the first characters. A result without a tag asks for more text. Two flags carry an open comment
 * and an open script from call to call, so the text must be offered in order.
 */
#include "ArticleBase/Markup/TagScanner.h"

#include "Platform/Assert.h"
#include "Platform/Text.h"

#include <algorithm>

namespace {

constexpr size_t NOT_FOUND = std::string_view::npos;
constexpr std::string_view COMMENT_START = "<!--";
constexpr std::string_view COMMENT_END = "-->";
constexpr std::string_view SCRIPT_END = "</SCRIPT";

enum class Match : uint8_t { NONE, CUT_SHORT, WHOLE };

// Compares only as far as both texts reach: against "-->", the text "--" is CUT_SHORT, "-->x" is
// WHOLE and "-x" is NONE.
Match MatchStart(std::string_view sText, std::string_view sMark) {
    const size_t nLength = std::min(sText.size(), sMark.size());
    if (!Platform::EqualsNoCase(sText.substr(0, nLength), sMark.substr(0, nLength)))
        return Match::NONE;
    return nLength == sMark.size() ? Match::WHOLE : Match::CUT_SHORT;
}

/// The first "<" or "&" from nFrom on. Two searches for one character beat one for both by far, and
/// the window keeps the first of them from crossing the whole text for every hit of the second.
size_t FindBracketOrAmpersand(std::string_view sText, size_t nFrom) {
    constexpr size_t WINDOW = 512;
    for (; nFrom < sText.size(); nFrom += WINDOW) {
        const std::string_view sWindow = sText.substr(nFrom, WINDOW);
        const size_t nBracket = sWindow.find('<');
        // The "&" is sought only ahead of the bracket. NOT_FOUND is the largest size_t, so the
        // minimum picks whichever was found: "<" at 40 and "&" at 12 give 12.
        const size_t nFirst = std::min(nBracket, sWindow.substr(0, nBracket).find('&'));
        if (nFirst != NOT_FOUND)
            return nFrom + nFirst;
    }
    return sText.size();
}

/// An "&" with nothing loaded behind it may still turn out to start an entity, unless the source
/// ends there.
bool IsEntityStart(TagScanner::Input sInput, size_t nAmpersand) {
    if (nAmpersand + 1 == sInput.sText.size())
        return !sInput.bIsLast;
    const char cNext = sInput.sText[nAmpersand + 1];
    return cNext != ' ' && cNext != '<';
}

bool IsNameChar(char c) {
    return c == '#' || Platform::IsDigit(c) || Platform::IsLetterAscii(c);
}

size_t FindScriptEnd(std::string_view sText) {
    size_t nAt = sText.find('<');
    while (nAt != NOT_FOUND && MatchStart(sText.substr(nAt), SCRIPT_END) != Match::WHOLE)
        nAt = sText.find('<', nAt + 1);
    return nAt;
}

} // namespace

size_t TagScanner::FindNextTag(Input sInput) const {
    // Inside a comment the text belongs to ReadTag from its first character on.
    if (bScanningForCommentEnd)
        return 0;
    const std::string_view sText = sInput.sText;
    size_t nAt = FindBracketOrAmpersand(sText, 0);
    while (nAt < sText.size() && sText[nAt] == '&' && !IsEntityStart(sInput, nAt))
        nAt = FindBracketOrAmpersand(sText, nAt + 1);
    return nAt;
}

TagScanner::Result TagScanner::ReadTag(Input sInput) {
    const std::string_view sText = sInput.sText;
    if (bScanningForCommentEnd)
        return ReadRestOfComment(sText, 0);
    if (sText.starts_with('&'))
        return ReadEntity(sInput);

    ART_ASSERT(sText.starts_with('<'));
    // A "<!-" cut off by the end of the text goes to ReadBracketedTag, which finds no ">" and uses
    // up nothing, so it is offered again whole.
    return sText.starts_with(COMMENT_START) ? ReadRestOfComment(sText, COMMENT_START.size())
                                            : ReadBracketedTag(sText);
}

TagScanner::Result TagScanner::ReadRestOfComment(std::string_view sText, size_t nFrom) {
    // Set before the search, so that a comment without its end in this text is carried on by the
    // next ReadTag, from position 0.
    bScanningForCommentEnd = true;
    for (size_t nAt = nFrom; nAt < sText.size(); ++nAt) {
        const bool bDash = sText[nAt] == '-';
        if (!bDash && !(bInScript && sText[nAt] == '<'))
            continue;
        const Match eMatch = MatchStart(sText.substr(nAt), bDash ? COMMENT_END : SCRIPT_END);
        // Keeps back what may be the start of the mark: "abc--" uses up 3 characters, and the
        // dashes come again with more behind them.
        if (eMatch == Match::CUT_SHORT)
            return {nullptr, nAt};
        if (eMatch == Match::WHOLE) {
            bScanningForCommentEnd = false;
            // "-->" is used up with the comment, but a script's end tag is left for the next call,
            // which must see it to leave the script.
            return {&sFactory.GetComment(), bDash ? nAt + COMMENT_END.size() : nAt};
        }
    }
    return {nullptr, sText.size()};
}

TagScanner::Result TagScanner::ReadEntity(Input sInput) {
    const std::string_view sText = sInput.sText;
    size_t nEnd = 1;
    while (nEnd < sText.size() && IsNameChar(sText[nEnd]))
        ++nEnd;
    // The name may go on in the next text, as "&am" does with "p;".
    if (nEnd == sText.size() && !sInput.bIsLast)
        return {};
    const bool bSemicolon = sText.substr(nEnd).starts_with(';');
    // For "&amp;" nEnd is 4, the name is "amp" and 5 characters are used up. The semicolon may be
    // missing.
    return {&sFactory.GetEntity(sText.substr(1, nEnd - 1)), bSemicolon ? nEnd + 1 : nEnd};
}

TagScanner::Result TagScanner::ReadBracketedTag(std::string_view sText) {
    const size_t nClose = sText.find('>');
    if (nClose == NOT_FOUND)
        return {};
    const std::string_view sInside = sText.substr(1, nClose - 1);
    // With "<b) </SCRIPT>" in a script, the end tag is found at 3 of the inside, so 4 characters
    // go as a NullTag and the end tag is read next.
    if (const size_t nScriptEnd = bInScript ? FindScriptEnd(sInside) : NOT_FOUND;
        nScriptEnd != NOT_FOUND)
        return {&sFactory.GetTag({}), 1 + nScriptEnd};

    const AvTag& sTag = sFactory.GetTag(sInside);
    if (sTag.GetKind() == AvTag::SCRIPT)
        bInScript = sTag.IsStartTag();
    return {&sTag, nClose + 1};
}
