#pragma once

#include "ArticleBase/Foundation/ArtAlloc.h"
#include "HostLibs/Links/ZLink.h"

#include <cstdint>
#include <span>
#include <string>

/// The links that the link database holds for an article. Each has for its key the name of the
/// label at which it is to appear.
class InjectedLinkList {
public:
    InjectedLinkList() = default;
    /// Leaves the hidden links out.
    explicit InjectedLinkList(int32_t _lArticleId);

    [[nodiscard]] bool IsEmpty() const { return apsLinks.empty(); }

    /// The links with exactly that key, in the database's order.
    [[nodiscard]] std::span<const ArtPtr<ZLink>> FindLinksNamed(const std::string& sKey) const;
    /// Copies of those links; that of a ThumbnailLink is one too.
    [[nodiscard]] ArtPointerVector<ZLink> CopyLinksNamed(const std::string& sKey) const;

private:
    ArtPointerVector<ZLink> apsLinks; ///< In the order of their keys.
};
