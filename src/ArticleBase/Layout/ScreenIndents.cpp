#include "ArticleBase/Layout/ScreenIndents.h"

#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Foundation/Saturate.h"

namespace {

/// In pixels of the screen.
constexpr int32_t QUOTE_INDENT = 20;

/// What a step from nFrom onwards measures on the surface, the totals on both sides scaled.
int32_t ScaleStep(const Viewport& sSurface, int32_t nFrom, int64_t nStep) {
    return SaturatingSubtract(sSurface.ScaleX(SaturatingAdd(nFrom, nStep)), sSurface.ScaleX(nFrom));
}

} // namespace

int32_t ScreenIndents::OpenQuote(const Viewport& sSurface) {
    const int32_t nStep = ScaleStep(sSurface, SaturatingAdd(nMargin, nQuotes), QUOTE_INDENT);
    nQuotes = SaturatingAdd(nQuotes, QUOTE_INDENT);
    return nStep;
}

int32_t ScreenIndents::CloseQuote(const Viewport& sSurface) {
    if (nQuotes < QUOTE_INDENT)
        return sSurface.ScaleX(QUOTE_INDENT);
    nQuotes -= QUOTE_INDENT;
    return ScaleStep(sSurface, SaturatingAdd(nMargin, nQuotes), QUOTE_INDENT);
}

std::optional<uint32_t> ScreenIndents::GetOutdent(const Viewport& sSurface) const {
    if (!nOutdent)
        return std::nullopt;
    return Saturate<uint32_t>(ScaleStep(sSurface, SaturatingAdd(nMargin, nQuotes), *nOutdent));
}
