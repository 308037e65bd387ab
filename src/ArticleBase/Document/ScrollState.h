#pragma once

#include "ArticleBase/Foundation/Geometry.h"

/// Where the view stands in the root cell, and how far it may go.
struct ScrollState {
    /// The document point at the view's top left corner.
    _POINT sPos;
    /// The largest position allowed. In low-memory mode its Y is no limit.
    _POINT sMax;
    /// The size of the root cell's content when the limits were last worked out.
    ItemSize sContent;
};
