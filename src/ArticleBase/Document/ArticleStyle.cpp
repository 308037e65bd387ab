/*
 * Loads the shared style sheet at the size group set in the host's profile, and turns the sheet's
 * margin options into pixels of a surface.
 */
#include "ArticleBase/Document/ArticleStyle.h"

#include "ArticleBase/Display/Viewport.h"
#include "ArticleBase/Foundation/Saturate.h"
#include "ArticleBase/Style/StyleSheet.h"
#include "ArticleBase/Style/StyleSheetCollection.h"
#include "HostLibs/Settings/ZProf.h"

#include <string>

namespace {

constexpr const char* STYLE_SHEET_FILE = "brimlows.sty";
constexpr int DEFAULT_BASE_GROUP = 3;

uint16_t ReadMargin(const StyleSheet& sSheet, const char* pszOption, uint16_t nDefault) {
    return Saturate<uint16_t>(sSheet.GetIntOptionValue(pszOption, nDefault));
}

} // namespace

StyleSheet* LoadStyleSheet() {
    const std::string sPath = std::string(ZProf::GetExeDir()) + STYLE_SHEET_FILE;
    StyleSheet* psSheet = StyleSheetCollection::GetInstance().Load(sPath);
    if (!psSheet)
        return nullptr;

    // Both groups get the same number, so the sheet starts out at its base size; without a profile
    // entry that is group 3.
    const auto nBase = static_cast<uint32_t>(ZProf().GetInt("View", "AVBase", DEFAULT_BASE_GROUP));
    psSheet->SetBaseGroupIndex(nBase);
    psSheet->SetActiveGroupIndex(nBase);
    return psSheet;
}

CellMargins LoadMargins(const StyleSheet& sSheet, bool bCaption, const Viewport& sSurface,
                        uint32_t nViewWidth) {
    const uint16_t nLeft = ReadMargin(sSheet, bCaption ? "CaptionMargin" : "Margin", 0);
    // A caption without a right margin of its own repeats the left one: a CaptionMargin of 8 alone
    // gives 8 on both sides. An article's right margin falls back to 0 instead.
    const uint16_t nRight = bCaption ? ReadMargin(sSheet, "RightCaptionMargin", nLeft)
                                     : ReadMargin(sSheet, "RightMargin", 0);
    // The sheet gives them in pixels of the screen.
    const CellMargins sMargins{
        .nLeft = sSurface.ScaleX(nLeft), .nRight = sSurface.ScaleX(nRight), .nScreenLeft = nLeft};
    // The margins may take up at most half of the view. Scaled margins of 20 and 30 need a width
    // of 100; at 99 both are dropped.
    if (nViewWidth < 2 * (int64_t{sMargins.nLeft} + sMargins.nRight))
        return {};
    return sMargins;
}
