#pragma once

#include "Platform/Export.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// A link that the link database holds for an article.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else; GetAllLinks then answers false.
class ARTICLE_API ZLink {
public:
    enum class Kind : int32_t {
        NONE = 0,
        MEDIA = 1,   ///< Read from the link database.
        COMMAND = 5, ///< A group link, or a member read back from a group's command.
    };

    ZLink();
    ZLink(const ZLink&);
    ZLink& operator=(const ZLink&);
    virtual ~ZLink();

    /// The label at which the link is shown, then its parameters "hide" and "thumb".
    [[nodiscard]] const std::string& GetKey() const { return sKey; }
    /// The kind of media that the link leads to; link groups gather links by it.
    [[nodiscard]] const std::string& GetMediaDescriptor() const { return sMediaDescriptor; }
    /// The text shown for the link.
    [[nodiscard]] const std::string& GetName() const { return sName; }
    [[nodiscard]] Kind GetKind() const { return eKind; }
    /// The host command that following the link runs.
    [[nodiscard]] std::string GetCommandString() const;

    void SetKey(std::string sValue) { sKey = std::move(sValue); }
    void SetMediaDescriptor(std::string sValue) { sMediaDescriptor = std::move(sValue); }
    void SetName(std::string sValue) { sName = std::move(sValue); }
    void SetKind(Kind eValue) { eKind = eValue; }
    void SetCommand(std::string sValue) { sCommand = std::move(sValue); }

    /// Links are ordered by key, then by their other fields.
    bool operator<(const ZLink& sOther) const;
    bool operator==(const ZLink& sOther) const;
    bool operator!=(const ZLink& sOther) const;
    bool operator>(const ZLink& sOther) const;

private:
    std::string sKey;
    std::string sMediaDescriptor;
    std::string sName;
    Kind eKind = Kind::NONE;
    std::string sCommand;
};

using ZLinkCollection = std::vector<ZLink>;

/// Fills the collection with the article's links, in the order of the link database. False when
/// the host has no link database that can be read.
ARTICLE_API bool GetAllLinks(int32_t lArticleId, ZLinkCollection& sLinks);
