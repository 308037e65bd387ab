#pragma once

#include "ArticleBase/Display/Viewport.h"

/// Keeps a drawing pass of the viewport open for as long as it lives.
class DrawPass {
public:
    explicit DrawPass(Viewport& _sViewport) : sViewport(_sViewport) { sViewport.BeginDraw(); }
    ~DrawPass() { sViewport.EndDraw(); }
    DrawPass(const DrawPass&) = delete;
    DrawPass& operator=(const DrawPass&) = delete;

private:
    Viewport& sViewport;
};
