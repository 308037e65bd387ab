// What an article asks of its host, and the links that the host's database adds to it.

#include "ArticleBase/Document/ArticleCell.h"
#include "ArticleBase/Document/CommandStrings.h"
#include "ArticleBase/Document/HTMLArticle.h"
#include "ArticleBase/Layout/WordInLine.h"
#include "ArticleBase/Links/HostCommand.h"
#include "ArticleBase/Links/InjectedLinkList.h"
#include "HostLibs/Media/ZMediaLocation.h"
#include "Platform/Text.h"

#include <algorithm>
#include <utility>

bool HTMLArticle::CopyToOrviSearch() {
    const std::optional<std::string> sText = psCell ? psCell->GetSelectedText() : std::nullopt;
    if (!sText)
        return false;
    SendHostCommand(CommandStrings::Search(*sText));
    return true;
}

bool HTMLArticle::CopyToNotebook() {
    return CopyAndSend(CommandStrings::PASTE_TO_NOTEBOOK);
}

bool HTMLArticle::CopyToJournal() {
    return CopyAndSend(CommandStrings::PASTE_TO_JOURNAL);
}

bool HTMLArticle::CopyAndSend(const char* pszCommand) {
    // The command carries none of the copied text, so it goes out only after the copy has
    // succeeded.
    if (!CopySelection(true))
        return false;
    SendHostCommand(pszCommand);
    return true;
}

void HTMLArticle::OnWordDoubleClick(_POINT sPoint) const {
    const DisplayableItem* psItem = HitTest(sPoint);
    // The type test is what makes the cast to WordInLine below valid. Words that carry a link are
    // left out.
    if (!psItem || psItem->GetLink() || psItem->GetType() != ItemType::WORD_IN_LINE)
        return;

    // A blank or a run of signs is no word to look up.
    const std::string sWord = static_cast<const WordInLine*>(psItem)->GetText();
    // One letter or digit is enough: "3-D" is looked up, "--" is not.
    if (std::ranges::none_of(
            sWord, [](char c) { return Platform::IsLetterAnsi(c) || Platform::IsDigit(c); }))
        return;
    if (std::optional<std::string> sCommand = CommandStrings::LookUp(sWord))
        SendHostCommand(std::move(*sCommand));
}

void HTMLArticle::ShowRelatedItems(bool bQuiet) const {
    // An id of 0 sends nothing, since the command names the article by its id.
    if (GetUId() != 0)
        SendHostCommand(CommandStrings::RelatedItems(GetUId(), GetTitle(), bQuiet));
}

void HTMLArticle::ShowTableOfContents(bool bQuiet) const {
    const ZMediaLocation* psLocation = GetMediaLocation();
    // The command uses only the tag, yet a location without a database also sends nothing.
    if (!psLocation || psLocation->sDatabase.empty() || GetUId() == 0)
        return;
    SendHostCommand(
        CommandStrings::TableOfContents(psLocation->sTag, GetUId(), GetTitle(), bQuiet));
}

InjectedLinkList* HTMLArticle::GetInjectedLinks() {
    // A list is kept only if it has links. Null therefore means that there are none, and the next
    // call builds the list again, so links that turn up later are still found.
    return psInjectedLinkList ? psInjectedLinkList.get() : CreateInjectedLinkList();
}

InjectedLinkList* HTMLArticle::CreateInjectedLinkList() {
    psInjectedLinkList = ArtNew<InjectedLinkList>(GetUId());
    // Dropping an empty list spares callers a test for emptiness: a list they receive held at
    // least one link when it was made.
    if (psInjectedLinkList->IsEmpty())
        psInjectedLinkList.reset();
    return psInjectedLinkList.get();
}
