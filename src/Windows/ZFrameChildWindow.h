#pragma once

#include "WindowClasses/CWnd.h"

/// What the host's frame may ask of a registered window. Every CWnd that the library hands to
/// ZAppFrameAPI::registerChildWindow is one of these, and may be cast to it.
class ARTICLE_API ZFrameChildWindow : public CWnd {
public:
    /// Lays out a little more of the article. While it answers true there may be more to do at
    /// once; after false the host may wait for its next message.
    virtual bool DoIdleWork() = 0;

    /// Has the point sent to the host as AWM_CONTEXT_POINT, in screen coordinates.
    virtual void PassScreenPointToHolder(const POINT& sClientPoint) = 0;
};
