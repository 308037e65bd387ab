/*
 * Checks that quote indents scaled from screen pixels to paper dots don't pile up rounding errors
 * as quotes nest. A page with a fractional scale is walked 40 quotes in and back out, and the
 * margin is kept as a running sum of what each call returns. OpenQuote and CloseQuote answer
 * steps, while GetOutdent answers a distance from the current margin, so the checks add it to that
 * sum.
 */
#include "ArticleBase/Layout/ScreenIndents.h"

#include "support/TestViewport.h"

#include <gtest/gtest.h>

namespace {

constexpr int QUOTE_INDENT = 20;
constexpr uint32_t OUTDENT = 48;

/// Paper on which a pixel of the screen is not a whole number of dots.
class Paper : public TestViewport {
public:
    explicit Paper(double _fDotsPerPixel) : fDotsPerPixel(_fDotsPerPixel) {}

    [[nodiscard]] int32_t ScaleX(int32_t nPixels) const override {
        return static_cast<int32_t>(nPixels * fDotsPerPixel);
    }

private:
    double fDotsPerPixel;
};

} // namespace

// Measured from the page's edge, through the margin on which they stand.
TEST(ScreenIndents, StayWithinADotOfTheirScreenLengthAtAnyDepthAndComeBackToTheirMargin) {
    for (const int nScreenMargin : {0, 7, 10}) {
        for (const double fDotsPerPixel : {1.0, 300.0 / 96, 600.0 / 96, 360.0 / 96, 203.0 / 96}) {
            SCOPED_TRACE(fDotsPerPixel);
            SCOPED_TRACE(nScreenMargin);
            const Paper sPaper(fDotsPerPixel);
            ScreenIndents sIndents(nScreenMargin);
            sIndents.SetOutdent(OUTDENT);
            constexpr int DEPTH = 40;
            const int32_t nStart = sPaper.ScaleX(nScreenMargin);
            int32_t nMargin = nStart;
            for (int nDepth = 1; nDepth <= DEPTH; ++nDepth) {
                // Scaling each quote alone would drift: at 300 / 96 a quote is 62.5 dots,
                // truncated to 62, and 40 of them make 2480 where 2500 is due.
                nMargin += sIndents.OpenQuote(sPaper);
                const double fQuotes = (nScreenMargin + nDepth * QUOTE_INDENT) * fDotsPerPixel;
                EXPECT_NEAR(nMargin, fQuotes, 1) << nDepth;
                EXPECT_NEAR(nMargin + *sIndents.GetOutdent(sPaper),
                            fQuotes + OUTDENT * fDotsPerPixel, 1)
                    << nDepth;
            }
            for (int nDepth = DEPTH - 1; nDepth >= 0; --nDepth) {
                nMargin -= sIndents.CloseQuote(sPaper);
                EXPECT_NEAR(nMargin, (nScreenMargin + nDepth * QUOTE_INDENT) * fDotsPerPixel, 1)
                    << nDepth;
            }
            EXPECT_EQ(nMargin, nStart);

            // An end without its quote takes away one quote's indent, where the margin allows it.
            EXPECT_EQ(sIndents.CloseQuote(sPaper), sPaper.ScaleX(QUOTE_INDENT));
            // nMargin was not reduced by the unmatched end, so this holds only if that end left
            // the indents at the starting margin.
            EXPECT_NEAR(nMargin + *sIndents.GetOutdent(sPaper),
                        (nScreenMargin + OUTDENT) * fDotsPerPixel, 1);
            sIndents.SetOutdent(std::nullopt);
            EXPECT_EQ(sIndents.GetOutdent(sPaper), std::nullopt);
        }
    }
}
