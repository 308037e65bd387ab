#pragma once

#include <string>

/// That many numbered lines, "line1 text" and so on, with an anchor "at10" before every tenth.
inline std::string MakeLines(int nCount) {
    std::string sMarkup;
    for (int nLine = 1; nLine <= nCount; ++nLine) {
        const std::string sNumber = std::to_string(nLine);
        if (nLine % 10 == 0)
            sMarkup += "<A NAME=at" + sNumber + "></A>";
        sMarkup += "line" + sNumber + " text<BR>";
    }
    return sMarkup;
}

/// An outline, and that many sections "s1" and so on of that many lines each.
inline std::string MakeSections(int nCount, int nLines) {
    std::string sOutline = "<TXROUTLINE>";
    std::string sBody;
    for (int nSection = 1; nSection <= nCount; ++nSection) {
        const std::string sName = "s" + std::to_string(nSection);
        sOutline += "<TXRLI NAME=" + sName + " LEVEL=1 ANCHOR=" + sName + ">";
        sBody += "<A NAME=" + sName + " TXRSECT=1></A>" + sName + "<BR>";
        for (int nLine = 1; nLine < nLines; ++nLine)
            sBody += "text of " + sName + "<BR>";
    }
    return sOutline + "</TXROUTLINE>" + sBody;
}

inline std::string MakeLink(const std::string& sCommand, const std::string& sText) {
    return "<A TXRREF=\"" + sCommand + "\">" + sText + "</A>";
}
