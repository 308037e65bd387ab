#include "Windows/Viewports/MSWinFontArray.h"

#include "ArticleBase/Foundation/Saturate.h"
#include "ArticleBase/Style/StyleSheet.h"
#include "Windows/Viewports/DeviceContextHolder.h"

MSWinFontArray& MSWinFontArray::Of(StyleSheet& sSheet) {
    if (!sSheet.GetFontArray())
        sSheet.AcceptFontArray(*ArtNew<MSWinFontArray>().release());
    return static_cast<MSWinFontArray&>(*sSheet.GetFontArray());
}

MSWinFontArray::~MSWinFontArray() {
    for (const FontArrayEntry& sEntry : GetEntries())
        DeleteObject(ToFontHandle(sEntry.nFontID));
    for (const auto& [nFontID, sEntry] : sOverflow)
        DeleteObject(ToFontHandle(nFontID));
}

FontArrayEntry& MSWinFontArray::Adopt(CFont sFont, uint16_t nPointSize,
                                      DeviceContextHolder& sDevice) {
    const TEXTMETRICA sMetrics = sDevice.GetFontMetrics(sFont);
    const FontArrayEntry sEntry{
        .nFontID = reinterpret_cast<FontID>(sFont.Detach()),
        .bTrueType = (sMetrics.tmPitchAndFamily & TMPF_TRUETYPE) != 0,
        .bItalic = sMetrics.tmItalic != 0,
        .nOverhang = Saturate<uint16_t>(sMetrics.tmOverhang),
        .nAscent = Saturate<uint16_t>(sMetrics.tmAscent),
        .nDescent = Saturate<uint16_t>(sMetrics.tmDescent),
        .nHeight = Saturate<uint16_t>(sMetrics.tmHeight),
        .nPointSize = nPointSize,
        .lExternalLeading = sMetrics.tmExternalLeading,
        .lInternalLeading = sMetrics.tmInternalLeading,
    };
    if (FontArrayEntry* psStored = Add(sEntry))
        return *psStored;
    return sOverflow[sEntry.nFontID] = sEntry;
}

const FontArrayEntry* MSWinFontArray::FindFont(FontID nFontID) {
    if (const FontArrayEntry* psEntry = Find(nFontID))
        return psEntry;
    const auto psFound = sOverflow.find(nFontID);
    return psFound == sOverflow.end() ? nullptr : &psFound->second;
}
