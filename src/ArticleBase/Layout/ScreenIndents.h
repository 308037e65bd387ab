#pragma once

#include <cstdint>
#include <optional>

class Viewport;

/// The indents that markup gives in pixels of the screen: those of the open quotes, and the outdent
/// of the lines that do not start a paragraph. A surface of another resolution scales their total
/// once at each depth, instead of each step on its own, so that its rounding stays below a pixel of
/// its own however deep the quotes nest.
class ScreenIndents {
public:
    /// The indents begin at a margin of that many pixels of the screen.
    explicit ScreenIndents(int32_t _nMargin) : nMargin(_nMargin) {}

    /// How far the margin moves for a quote that opens, in pixels of the surface.
    [[nodiscard]] int32_t OpenQuote(const Viewport& sSurface);
    /// How far the margin moves back for a quote that ends: the innermost quote's own step, or one
    /// quote's indent when none is open.
    [[nodiscard]] int32_t CloseQuote(const Viewport& sSurface);

    void SetOutdent(std::optional<uint32_t> nScreenPixels) { nOutdent = nScreenPixels; }
    /// The outdent beside the open quotes, in pixels of the surface; none unless the markup gave
    /// its length.
    [[nodiscard]] std::optional<uint32_t> GetOutdent(const Viewport& sSurface) const;

private:
    /// In pixels of the screen.
    int32_t nMargin;
    /// How far the open quotes reach together, in pixels of the screen.
    int32_t nQuotes = 0;
    std::optional<uint32_t> nOutdent;
};
