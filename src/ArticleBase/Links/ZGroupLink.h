#pragma once

#include "ArticleBase/Foundation/ArtAlloc.h"
#include "HostLibs/Links/ZLink.h"
#include "Platform/Export.h"

#include <cstdint>
#include <string>

/// One link that stands for several. Its command lists the members, so that the group can be made
/// again when the reader clicks it; the host then offers the members in a menu.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZGroupLink : public ZLink {
public:
    /// The first word of every group's command.
    static const std::string sGroupCommand;

    /// An empty group; the media descriptor chooses its icon.
    ZGroupLink(std::string _sMediaDescriptor, std::string _sName);
    /// The members that a group's command lists, each with its name and command.
    explicit ZGroupLink(const std::string& _sCommand);
    /// A copy has the members, but not the group's own fields as a link.
    ZGroupLink(const ZGroupLink& _sOther);
    ZGroupLink& operator=(const ZGroupLink& sOther);
    ~ZGroupLink() override;

    /// Takes over a link made by ArtNew.
    void AddLink(ZLink& sLink);
    void AddLink(ArtPtr<ZLink> psLink);
    /// Gives a group that has members its command, once.
    void DoneAddingLinks();

    /// Whether the command is a group's, which the constructor from a command takes apart.
    [[nodiscard]] static bool IsGroupLinkCommand(const std::string& sCommand);

    [[nodiscard]] uint32_t GetNumberOfLinks() const;
    /// Null past the last member.
    [[nodiscard]] ZLink* GetLink(uint32_t nIndex) const;
    /// The members in turn, for a menu; null after the last.
    ZLink* GetFirstLink();
    ZLink* GetNextLink();

protected:
    [[nodiscard]] std::string BuildGroupCommandString() const;
    void InitFromGroupCommandString(const std::string& sText);
    void Copy(const ZGroupLink& sOther);

private:
    std::string sGroupDescriptor;
    std::string sGroupName;
    bool bDone = false;
    uint32_t nNextMember = 0;
    ArtPointerVector<ZLink> apsMembers;
};
