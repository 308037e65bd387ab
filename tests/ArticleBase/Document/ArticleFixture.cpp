/*
 * Enters markup in the test database, opens it as an article of fixed view size and reads the
 * painted text runs back as lines or points. Show keeps the command it gets from the database, so
 * that a test can open the same article again through Open. GetTopLine and PointAt paint the view
 * anew, so what they answer fits the state at the call.
 */
#include "ArticleFixture.h"

#include "HostLibs/Files/ZCmdLine.h"
#include "HostLibs/Settings/ZProf.h"
#include "Platform/Text.h"

#include <map>

void ArticleFixture::Configure(const char* pszKey, const char* pszValue) {
    ASSERT_TRUE(ZProf().Set("Article", pszKey, pszValue));
}

ArticleFixture::Article ArticleFixture::Attach(const std::string& sCommand) {
    auto psArticle = std::make_unique<TestArticle>(ZCmdLine(sCommand));
    psArticle->Attach(VIEW);
    return psArticle;
}

ArticleFixture::Article ArticleFixture::Open(const std::string& sCommand) {
    Article psArticle = Attach(sCommand);
    psArticle->PaintView();
    return psArticle;
}

ArticleFixture::Article ArticleFixture::Show(std::string_view sMarkup, const std::string& sKeys) {
    sCommand = sDatabase.AddArticle(UID, sMarkup);
    return Open(sCommand + " " + sKeys);
}

std::string ArticleFixture::MakeSections(int nSections, int nLines) {
    std::string sOutline;
    std::string sText;
    for (int nSection = 0; nSection < nSections; ++nSection) {
        const std::string sNumber = std::to_string(nSection);
        sOutline += "<TXRLI NAME=Heading ANCHOR=s" + sNumber + ">";
        sText += "<A NAME=s" + sNumber + " TXRSECT=1></A>";
        for (int nLine = 0; nLine < nLines; ++nLine) {
            const std::string sId = sNumber + "x" + std::to_string(nLine);
            // The first line gets no label, as the section's own anchor stands right before it:
            // MakeSections(1, 2) gives s0, w0x0, l0x1, w0x1.
            if (nLine > 0)
                sText += "<A NAME=l" + sId + "></A>";
            sText += "w" + sId + "<BR>";
        }
    }
    return "<TXROUTLINE>" + sOutline + "</TXROUTLINE>" + sText;
}

std::string ArticleFixture::GetLines(const ViewportRecord& sRecord) {
    // The map orders the lines from top to bottom, whatever the order of painting; runs of the
    // same height join in the order painted.
    std::map<int32_t, std::string> sLinesByY;
    for (const ViewportRecord::Text& sRun : sRecord.asTexts)
        sLinesByY[sRun.sAt.Y] += sRun.sText;

    std::string sLines;
    for (const auto& [lY, sLine] : sLinesByY)
        sLines.append(sLines.empty() ? "" : "|").append(Platform::Trim(sLine));
    return sLines;
}

std::string ArticleFixture::GetTopLine(TestArticle& sArticle) {
    const std::string sLines = GetLines(sArticle.PaintView());
    return sLines.substr(0, sLines.find('|'));
}

_POINT ArticleFixture::PointAt(TestArticle& sArticle, std::string_view sText) {
    for (const ViewportRecord::Text& sRun : sArticle.PaintView().asTexts) {
        if (const size_t nAt = sRun.sText.find(sText); nAt != std::string::npos) {
            // The run is taken to have characters of one width. With a width of 8, a hit at index
            // 3 gives 3 * 8 + 4 = 28 from the run's left edge.
            const size_t nCharWidth = sRun.sSize.cx / sRun.sText.size();
            return sRun.sAt + _POINT{Saturate<int32_t>(nAt * nCharWidth + nCharWidth / 2),
                                     Saturate<int32_t>(sRun.sSize.cy / 2)};
        }
    }
    ADD_FAILURE() << "The view does not show " << sText;
    return {};
}

void ArticleFixture::Select(TestArticle& sArticle, std::string_view sFirst,
                            std::string_view sLast) {
    // Without this, the first extension would go on from an older selection.
    sArticle.EndSelection();
    const _POINT sFrom = PointAt(sArticle, sFirst);
    const _POINT sTo = PointAt(sArticle, sLast);
    sArticle.ExtendSelection(sFrom);
    sArticle.ExtendSelection(sTo);
}
