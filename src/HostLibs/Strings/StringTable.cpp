/*
 * Answers texts from two constant tables, TEXTS by number and KEYED_TEXTS by group and key. Both
 * are searched from the front, and an entry that is not there gives an empty text, not an error.
 * formatString builds on the look-up by number and puts its argument into the result.
 */
#include "HostLibs/Strings/StringTable.h"

#include "Platform/Guarded.h"

#include <algorithm>

namespace {

struct Text {
    StringId eId;
    std::string_view sText;
};

struct KeyedText {
    StringGroup eGroup;
    std::string_view sKey;
    std::string_view sText;
};

// A text may hold one placeholder at most, since formatString replaces just one. It inserts the
// argument unchanged, so the one for RTF_TRAILER must already be valid RTF.
constexpr Text TEXTS[] = {
    {StringId::PRINT_PROGRESS_CAPTION, "Printing"},
    {StringId::FIND_CAPTION, "Find in Article"},
    {StringId::FIND_NOT_FOUND, "\"%s\" was not found in this article."},
    {StringId::FIND_NO_OTHER_HIT, "\"%s\" occurs nowhere else in this article."},
    {StringId::REMOVE_HILITES_CAPTION, "Remove Highlights"},
    {StringId::REMOVE_HILITES_QUESTION, "Remove all your highlights from this article?"},
    {StringId::CLEAR_ALL_HILITES_CAPTION, "Remove All Highlights"},
    {StringId::CLEAR_ALL_HILITES_QUESTION,
     "Remove your highlights from every article? This cannot be undone."},
    {StringId::NO_NEXT_HILITE_CAPTION, "Next Highlight"},
    {StringId::NO_NEXT_HILITE, "There are no more highlights in this article."},
    {StringId::NO_NEXT_SEARCH_HIT_CAPTION, "Next Search Hit"},
    {StringId::NO_NEXT_SEARCH_HIT, "There are no more search hits in this article."},
    {StringId::COPY_TO_SEARCH_FAILED, "Cannot Search for the Selection"},
    {StringId::COPY_TO_NOTEBOOK_FAILED, "Cannot Copy to the Notebook"},
    {StringId::COPY_TO_JOURNAL_FAILED, "Cannot Copy to the Journal"},
    {StringId::COPY_FAILED, "Cannot Copy"},
    {StringId::SELECT_TEXT_FIRST, "Select some text in the article, then try again."},
    {StringId::ADD_HILITE_FAILED, "Cannot Add a Highlight"},
    {StringId::REMOVE_HILITE_FAILED_CAPTION, "Cannot Remove the Highlight"},
    {StringId::REMOVE_HILITE_FAILED, "Select the highlighted text, then try again."},
    {StringId::PRINT_STATUS, "Page %d has been sent to the printer."},
    {StringId::RTF_TRAILER, R"(\par \par \plain \fs16 %s\par )"},
};

// Keys match exactly, case included. An "&" marks the letter after it as the control's access key
// in a Windows dialog.
constexpr KeyedText KEYED_TEXTS[] = {
    {StringGroup::COMMON, "STID_BTN_CLOSE", "Close"},
    {StringGroup::COMMON, "STID_PRINT_DLG_CAPTION", "Printing"},
    {StringGroup::ARTICLE, "STID_ARTICLE_DLG_FIND_WORD", "Find in Article"},
    {StringGroup::ARTICLE, "STID_ARTICLE_LABEL_WRD_OR_PHRS", "&Word or phrase:"},
    {StringGroup::ARTICLE, "STID_ARTICLE_BTN_FIND_NEXT", "&Find Next"},
    {StringGroup::ARTICLE, "STID_PRINT_BTN_CANCEL_REQUEST", "Stop Printing"},
    {StringGroup::ARTICLE, "STID_PRINT_DLG_INITIALIZING", "Preparing the pages..."},
};

// Any number other than PRINT_PROGRESS_CAPTION counts as ARTICLE, even one that TEXTS lacks; the
// search in getString then gives the empty text. A new COMMON text must be added here as well as
// to the table.
StringGroup GroupOf(StringId eId) {
    return eId == StringId::PRINT_PROGRESS_CAPTION ? StringGroup::COMMON : StringGroup::ARTICLE;
}

} // namespace

std::string getString(StringId eId) {
    const auto* psFound = std::ranges::find(TEXTS, eId, &Text::eId);
    if (psFound == std::end(TEXTS))
        return {};
    return Platform::Guarded(std::string(), [&] { return std::string(psFound->sText); });
}

std::string getString(int nGroup, int nId) {
    const auto eId = static_cast<StringId>(nId);
    // The group must agree with the number: 1 with 0x136 gives "Printing", but 5 with 0x136 gives
    // an empty text.
    return GroupOf(eId) == static_cast<StringGroup>(nGroup) ? getString(eId) : std::string();
}

std::string formatString(StringId eId, std::string_view sArgument) {
    std::string sText = getString(eId);
    // npos is the largest size_t, so min picks whichever placeholder is there. In "Page %d has
    // been sent to the printer." that is place 5, and the argument "3" gives "Page 3 has been sent
    // to the printer." A "%s" inside the argument stays as it is, because there is no second pass.
    const size_t nPlace = std::min(sText.find("%s"), sText.find("%d"));
    if (nPlace != std::string::npos)
        sText.replace(nPlace, 2, sArgument);
    return sText;
}

std::string getStringForKey(StringGroup eGroup, std::string_view sKey) {
    // In an ARTICLE dialog "@STID_BTN_CLOSE" is looked up as "STID_BTN_CLOSE" in COMMON and gives
    // "Close".
    if (sKey.starts_with('@')) {
        eGroup = StringGroup::COMMON;
        sKey.remove_prefix(1);
    }
    for (const KeyedText& sEntry : KEYED_TEXTS) {
        if (sEntry.eGroup == eGroup && sEntry.sKey == sKey)
            return Platform::Guarded(std::string(), [&] { return std::string(sEntry.sText); });
    }
    return {};
}
