#include "ArticleBase/Links/Reference.h"

#include "ArticleBase/Links/HostCommand.h"
#include "ArticleBase/Links/ZGroupLink.h"
#include "HostLibs/Files/CmdLineSyntax.h"

void Reference::Execute() const {
    if (!sCommand.empty())
        SendHostCommand(sCommand);
}

bool Reference::IsGroupLink() const {
    return ZGroupLink::IsGroupLinkCommand(sCommand);
}

void HReference::Execute() const {
    // The address comes from the markup, and must not add keys of its own to the command.
    SendHostCommand("article url=" + QuoteIfNeeded(GetLinkTargetString()));
}
