/*
 * Packs several links into one command string and unpacks such a string into links again. Members
 * are collected first; DoneAddingLinks then turns the group itself into a command link whose text
 * lists them. A group that was parsed or copied counts as done from the start, so that call leaves
 * it alone.
 */
#include "ArticleBase/Links/ZGroupLink.h"

#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Settings/ToString.h"
#include "Platform/Text.h"

namespace {

std::string GetMemberKey(uint32_t nNumber) {
    return "I" + ToString(nNumber);
}

} // namespace

const std::string ZGroupLink::sGroupCommand = "TXRGroup";

ZGroupLink::ZGroupLink(std::string _sMediaDescriptor, std::string _sName)
    : sGroupDescriptor(std::move(_sMediaDescriptor)), sGroupName(std::move(_sName)) {}

ZGroupLink::ZGroupLink(const std::string& _sCommand) {
    InitFromGroupCommandString(_sCommand);
}

// NOLINTNEXTLINE(bugprone-copy-constructor-init): hosts rely on the link's own fields being unset.
ZGroupLink::ZGroupLink(const ZGroupLink& _sOther) : ZLink() {
    Copy(_sOther);
}

ZGroupLink& ZGroupLink::operator=(const ZGroupLink& sOther) {
    Copy(sOther);
    return *this;
}

ZGroupLink::~ZGroupLink() = default;

void ZGroupLink::AddLink(ZLink& sLink) {
    AddLink(ArtPtr<ZLink>(&sLink));
}

void ZGroupLink::AddLink(ArtPtr<ZLink> psLink) {
    apsMembers.push_back(std::move(psLink));
}

void ZGroupLink::DoneAddingLinks() {
    // An empty group stays open, so members can still be added and the call repeated.
    if (bDone || apsMembers.empty())
        return;
    // The first member's fields serve as defaults. This has to come before the setters, or it
    // would overwrite the group's own descriptor, name, kind and command.
    ZLink::operator=(*apsMembers.front());
    SetMediaDescriptor(sGroupDescriptor);
    SetName(sGroupName);
    SetKind(Kind::COMMAND);
    SetCommand(BuildGroupCommandString());
    bDone = true;
}

bool ZGroupLink::IsGroupLinkCommand(const std::string& sCommand) {
    return Platform::StartsWithNoCase(sCommand, sGroupCommand);
}

uint32_t ZGroupLink::GetNumberOfLinks() const {
    return static_cast<uint32_t>(apsMembers.size());
}

ZLink* ZGroupLink::GetLink(uint32_t nIndex) const {
    return nIndex < apsMembers.size() ? apsMembers[nIndex].get() : nullptr;
}

ZLink* ZGroupLink::GetFirstLink() {
    nNextMember = 0;
    return GetNextLink();
}

ZLink* ZGroupLink::GetNextLink() {
    // The position stops at the end, so further calls go on giving null until GetFirstLink resets
    // it.
    return nNextMember < apsMembers.size() ? GetLink(nNextMember++) : nullptr;
}

std::string ZGroupLink::BuildGroupCommandString() const {
    std::string sText = sGroupCommand + " Count=" + ToString(GetNumberOfLinks()) +
                        " MD=" + QuoteIfNeeded(sGroupDescriptor) + " ";
    uint32_t nNumber = 0;
    for (const auto& psMember : apsMembers) {
        const std::string sMember = "CMD=" + InBrackets(psMember->GetCommandString()) +
                                    " NAME=" + InQuotes(psMember->GetName());
        sText += GetMemberKey(++nNumber) + "=" + InBrackets(sMember) + " ";
    }
    return sText;
}

void ZGroupLink::InitFromGroupCommandString(const std::string& sText) {
    const ZCmdLine sLine(sText);
    // The count comes from the text, so the text's length limits what is allocated: 40 characters
    // that claim a million members make 40. A negative count makes none.
    const auto nCount =
        std::clamp<int64_t>(Platform::ParseInt(sLine.GetValue("Count")), 0, std::ssize(sText));
    apsMembers.resize(static_cast<size_t>(nCount));
    for (auto& psMember : apsMembers) {
        // Every member exists before the entries are read, so one that has no entry is still a
        // valid link.
        psMember = ArtNew<ZLink>();
        psMember->SetKind(Kind::COMMAND);
    }

    // One pass fills them all. It runs backwards because the first of two equal keys counts.
    const auto& asEntries = sLine.GetEntries();
    for (size_t nEntry = asEntries.size(); nEntry-- > 0;) {
        const ZCmdLine::EntryInfo& sEntry = asEntries[nEntry];
        const uint32_t nNumber =
            sEntry.sName.empty() ? 0 : Platform::ParseInt(sEntry.sName.substr(1));
        // Number 0 wraps round to the largest index, for which GetLink gives null.
        ZLink* psMember = GetLink(nNumber - 1);
        // Comparing with the rebuilt key turns away names that merely contain a fitting number,
        // such as "X2" for "I2".
        if (!psMember || !Platform::EqualsNoCase(sEntry.sName, GetMemberKey(nNumber)))
            continue;
        const ZCmdLine sMember(sEntry.GetValue());
        psMember->SetCommand(sMember.GetValue("CMD"));
        psMember->SetName(sMember.GetValue("NAME"));
    }
    bDone = true;
}

void ZGroupLink::Copy(const ZGroupLink& sOther) {
    // Copying a group to itself would clear the members before they are read.
    if (this == &sOther)
        return;
    sGroupDescriptor = sOther.sGroupDescriptor;
    sGroupName = sOther.sGroupName;
    apsMembers.clear();
    // Each member is made anew, so that the two groups never share a link.
    for (const auto& psMember : sOther.apsMembers)
        AddLink(ArtNew<ZLink>(*psMember));
    bDone = true;
}
