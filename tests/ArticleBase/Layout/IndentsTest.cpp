/*
 * Opens and closes 40 nested quotes on paper of various resolutions and compares each margin with
 * the exact length computed in floating point. Errors of rounding must not add up on the way in,
 * and on the way out the margin must come back to exactly where it began.
 */
#include "ArticleBase/Layout/Indents.h"

#include "support/TestViewport.h"

#include <gtest/gtest.h>

namespace {

// In screen pixels, and equal to the step that OpenQuote makes.
constexpr int QUOTE_INDENT = 20;
constexpr uint32_t OUTDENT = 48;

/// Paper on which a pixel of the screen is not a whole number of dots.
class Paper : public TestViewport {
public:
    explicit Paper(double _fDotsPerPixel) : fDotsPerPixel(_fDotsPerPixel) {}

    [[nodiscard]] int32_t ScaleX(int32_t nPixels) const override {
        // The cast cuts off the fraction: at 300 / 96 dots a pixel, 20 pixels are 62.5 dots and
        // give 62. Scaled one by one, 40 quotes would be 20 dots short.
        return static_cast<int32_t>(nPixels * fDotsPerPixel);
    }

private:
    double fDotsPerPixel;
};

} // namespace

// Measured from the page's edge, through the margin on which they stand.
TEST(Indents, StayWithinADotOfTheirScreenLengthAtAnyDepthAndComeBackToTheirMargin) {
    for (const int nScreenMargin : {0, 7, 10, 25}) {
        for (const double fDotsPerPixel : {1.0, 300.0 / 96, 600.0 / 96, 360.0 / 96, 203.0 / 96}) {
            SCOPED_TRACE(fDotsPerPixel);
            SCOPED_TRACE(nScreenMargin);
            Paper sPaper(fDotsPerPixel);
            const int32_t nStart = sPaper.ScaleX(nScreenMargin);
            Indents sIndents({.nLeft = nStart, .nScreenLeft = nScreenMargin}, sPaper);
            sIndents.SetOutdent(OUTDENT);
            constexpr int DEPTH = 40;
            for (int nDepth = 1; nDepth <= DEPTH; ++nDepth) {
                sIndents.OpenQuote();
                const double fQuotes = (nScreenMargin + nDepth * QUOTE_INDENT) * fDotsPerPixel;
                // One dot is what a single rounding may cost, so the whole distance from the edge
                // has to be scaled at once. At margin 7 and depth 1 that is 27 * 3.125 = 84.375.
                EXPECT_NEAR(sIndents.GetLeftMargin(), fQuotes, 1) << nDepth;
                // The outdent is counted from the left margin, so it is their sum that must stay
                // within a dot.
                EXPECT_NEAR(sIndents.GetLeftMargin() + *sIndents.GetOutdent(),
                            fQuotes + OUTDENT * fDotsPerPixel, 1)
                    << nDepth;
            }
            for (int nDepth = DEPTH - 1; nDepth >= 0; --nDepth) {
                sIndents.CloseQuote();
                EXPECT_NEAR(sIndents.GetLeftMargin(),
                            (nScreenMargin + nDepth * QUOTE_INDENT) * fDotsPerPixel, 1)
                    << nDepth;
            }
            // Exact, unlike the checks above: the start itself is a whole number of dots.
            EXPECT_EQ(sIndents.GetLeftMargin(), nStart);

            // An end without its quote takes no indent, whatever the margin.
            sIndents.CloseQuote();
            EXPECT_EQ(sIndents.GetLeftMargin(), nStart);
            EXPECT_EQ(sIndents.GetListIndent(), 0);
            sIndents.SetOutdent(std::nullopt);
            EXPECT_EQ(sIndents.GetOutdent(), std::nullopt);
        }
    }
}
