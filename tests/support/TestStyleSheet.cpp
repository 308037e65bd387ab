/*
 * Composes a style sheet from fixed pieces, writes it to a folder and loads it from there. The
 * constructor uses a temporary folder that goes when it returns, while Install leaves the file in
 * a folder of the caller's.
 */
#include "support/TestStyleSheet.h"

#include "Platform/Assert.h"

namespace {

constexpr int NORMAL_SIZES[] = {6, 8, 9, 12, 15, 18, 24};

constexpr std::string_view TYPE_FACES = R"([TypeFace]
Serif
0-255=Times New Roman
256-511=Symbol|Times New Roman
)";

// The leading line break ends the caller's last option, even if that has none of its own.
constexpr std::string_view OPTIONS_AND_PAGE_FORMAT = R"(
Crimson=220, 20, 60
NumberOfPageFormats=1

[PageFormat1]
Width=6
Height=9
NumberOfAreas=1
Left1=1
Top1=1
CopyrightLeft=1
CopyrightTop=10
CopyrightHeight=0.5
)";

std::string MakeStyle(const char* pszName, int nSize, const char* pszModifiers = "") {
    return std::string(pszName) + "=Serif " + std::to_string(nSize) + pszModifiers + "\n";
}

} // namespace

TestStyleSheet::TestStyleSheet(std::string_view sOptions) {
    const TempDir sFolder;
    const bool bLoaded = Initialize(Install(sFolder, sOptions).c_str());
    ART_ASSERT(bLoaded);
    // The index counts from 0, so 3 selects Size4.
    SetActiveGroupIndex(SetBaseGroupIndex(BASE_GROUP));
}

std::string TestStyleSheet::GetText(std::string_view sOptions) {
    std::string sText(TYPE_FACES);
    sText += "[Style]\n";
    int nGroup = 0;
    for (const int nSize : NORMAL_SIZES) {
        // Integer division rounds down: a NORMAL of 9 gives a TITLE of 13 and a CAPTION of 6.
        sText += "Group:Size" + std::to_string(++nGroup) + "\n" + MakeStyle("NORMAL", nSize) +
                 MakeStyle("TITLE1", nSize * 2, " BOLD") +
                 MakeStyle("TITLE", nSize * 3 / 2, " BOLD") +
                 MakeStyle("SMALL_CAPS", nSize * 3 / 4) + MakeStyle("CAPTION", nSize * 3 / 4);
    }
    return sText.append("[Option]\n").append(sOptions).append(OPTIONS_AND_PAGE_FORMAT);
}

std::string TestStyleSheet::Install(const TempDir& sFolder, std::string_view sOptions) {
    return sFolder.Write("brimlows.sty", GetText(sOptions));
}
