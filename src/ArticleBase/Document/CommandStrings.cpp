/*
 * Builds the host's commands by joining fixed keys to values, with the openings of search and
 * look-up taken from the profile. Selections, words and titles first pass through BlankDelimiters,
 * while an anchor is left to QuoteIfNeeded. Nothing is sent from here; the caller gets the
 * finished text.
 */
#include "ArticleBase/Document/CommandStrings.h"

#include "HostLibs/Files/CmdLineSyntax.h"
#include "HostLibs/Settings/ZProf.h"

#include <algorithm>
#include <utility>

namespace {

constexpr size_t MAX_SEARCH_LENGTH = 100;

// Each character is replaced by a space, not removed, so the length stays and words do not run
// together: "a<b" becomes "a b".
std::string BlankDelimiters(std::string_view sText, bool bInAngleBrackets) {
    std::string sValue(sText);
    for (char& cChar : sValue) {
        if (CmdLineScanner::IsBlank(cChar) || (bInAngleBrackets && (cChar == '<' || cChar == '>')))
            cChar = ' ';
    }
    return sValue;
}

/// Completes a request about an article with its title, and frames the quiet form.
std::string CompleteRequest(std::string sCommand, std::string_view sTitle, bool bQuiet) {
    if (!sTitle.empty()) {
        // The quiet form wraps the whole command in angle brackets, which a '>' in the title would
        // close too early. The plain form has no such frame, so there the title keeps its
        // brackets.
        std::string sValue = BlankDelimiters(sTitle, bQuiet);
        // The value stands between double quotes, so those within it become single ones: The "Big"
        // Oak turns into The 'Big' Oak.
        std::ranges::replace(sValue, '"', '\'');
        sCommand += " title=\"" + sValue + '"';
    }
    return bQuiet ? "<!quiet><" + sCommand + '>' : sCommand;
}

} // namespace

std::string CommandStrings::Search(std::string_view sSelection) {
    const std::string sPrefix = ZProf().Get("TolmFind", "search", "< search section=TolmSearch");
    const std::string sText = BlankDelimiters(sSelection.substr(0, MAX_SEARCH_LENGTH), true);
    // The first '>' closes the selected text, the second the bracket that the default prefix
    // opens. A prefix set in the profile has to open one as well.
    return sPrefix + " selectedtext=<" + sText + "> >";
}

std::optional<std::string> CommandStrings::LookUp(std::string_view sWord) {
    std::string sPrefix = ZProf().Get("Article", "WordDoubleClickPrefix", "default");
    // An empty setting and "none" both switch the look-up off; "default" stands for the built-in
    // prefix, and anything else is used as it is.
    if (sPrefix.empty() || sPrefix == "none")
        return std::nullopt;
    if (sPrefix == "default")
        sPrefix = "dictiona stringref=";
    // Where the prefix has not opened an angle bracket, the word itself could.
    return sPrefix + BlankDelimiters(sWord, true);
}

std::string CommandStrings::RelatedItems(int32_t lUId, std::string_view sTitle, bool bQuiet) {
    return CompleteRequest("related_items uid=" + std::to_string(lUId), sTitle, bQuiet);
}

std::string CommandStrings::TableOfContents(const std::string& sTag, int32_t lUId,
                                            std::string_view sTitle, bool bQuiet) {
    return CompleteRequest("table_of_contents tag=" + sTag + " md=ART uid=" + std::to_string(lUId),
                           sTitle, bQuiet);
}

std::string CommandStrings::OpenArticle(const std::string& sTag, int32_t lUId,
                                        std::string_view sAnchor) {
    return "article md=ART tag=" + sTag + " uid=" + std::to_string(lUId) +
           " anchor=" + QuoteIfNeeded(sAnchor);
}
