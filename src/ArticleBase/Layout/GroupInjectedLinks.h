#pragma once

#include "ArticleBase/Foundation/ArtAlloc.h"

class LinkGroupInfo;
class ZLink;

/// Replaces the links of each group that reaches its trigger count by one group link, which goes
/// behind the links that stay single. Thumbnails stay single, and so does a link that is alone.
void GroupInjectedLinks(ArtPointerVector<ZLink>& apsLinks, const LinkGroupInfo& sGroups);
