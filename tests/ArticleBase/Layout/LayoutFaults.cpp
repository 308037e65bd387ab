#include "LayoutFaults.h"

#include "ArticleBase/Display/StringItem.h"
#include "support/BmpWriter.h"
#include "support/TempDir.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <tuple>

std::string Words(int nFirst, int nCount) {
    std::string sText;
    for (int nIndex = nFirst; nIndex < nFirst + nCount; ++nIndex)
        sText += std::string(1 + nIndex * 7 % 9, static_cast<char>('a' + nIndex % 26)) +
                 std::to_string(nIndex) + ' ';
    return sText;
}

std::vector<std::string> SplitWords(const std::string& sText) {
    std::vector<std::string> asWords;
    std::istringstream sStream(sText);
    for (std::string sWord; sStream >> sWord;)
        asWords.push_back(sWord);
    return asWords;
}

std::string Photo(int nWidth, int nHeight, const std::string& sAttributes) {
    static const TempDir sFolder;
    static std::set<std::string> asWritten;
    const std::string sName = 'p' + std::to_string(nWidth) + 'x' + std::to_string(nHeight) + ".bmp";
    if (asWritten.insert(sName).second)
        (void)sFolder.Write(sName, MakeBmp(nWidth, nHeight));
    return "<IMG SRC=\"file://" + sFolder.GetPath(sName) + "\" WIDTH=" + std::to_string(nWidth) +
           " HEIGHT=" + std::to_string(nHeight) + (sAttributes.empty() ? "" : ' ' + sAttributes) +
           '>';
}

std::string Left(int nWidth, int nHeight) {
    return Photo(nWidth, nHeight, "ALIGN=LEFT");
}

std::string Right(int nWidth, int nHeight) {
    return Photo(nWidth, nHeight, "ALIGN=RIGHT");
}

namespace {

std::string Describe(const RECTANGLE& sRect) {
    return std::to_string(sRect.left) + ',' + std::to_string(sRect.top) + " to " +
           std::to_string(sRect.right) + ',' + std::to_string(sRect.bottom);
}

/// The place of what a text shows: blanks at its end take room, but leave nothing to see.
RECTANGLE GetInkedPlace(const ViewportRecord::Text& sText) {
    const size_t nLength = sText.sText.size();
    const size_t nInked = sText.sText.find_last_not_of(' ') + 1;
    ItemSize sSize = sText.sSize;
    sSize.cx = nLength == 0 ? 0 : static_cast<uint32_t>(uint64_t{sSize.cx} * nInked / nLength);
    return {sText.sAt, sSize};
}

} // namespace

std::string FindLayoutFault(LaidOutMarkup& sPage, const std::string& sMarkup, uint32_t nWidth) {
    std::string sPlain = sMarkup;
    for (size_t nTag; (nTag = sPlain.find('<')) != std::string::npos;)
        sPlain.replace(nTag, sPlain.find('>', nTag) - nTag + 1, " ");

    sPage.sCell.RemoveAll();
    sPage.LayOut(sMarkup, nWidth);
    std::vector<RECTANGLE> asFloats;
    std::vector<RECTANGLE> asTables;
    using PlacedText = std::tuple<int32_t, int32_t, std::string>;
    std::set<PlacedText> asMarkerPlaces;
    for (size_t nIndex = 0; nIndex < sPage.sCell.GetNumberOfEntries(); ++nIndex) {
        const ItemAndPosition sEntry = sPage.sCell.GetEntry(nIndex);
        const DisplayableItem& sItem = sEntry.GetItem();
        const RECTANGLE sPlace(sEntry.GetDisplayPoint(), sItem.GetSize());
        if (sItem.GetType() == ItemType::IMAGE)
            asFloats.push_back(sPlace);
        else if (sItem.GetType() == ItemType::TABLE)
            asTables.push_back(sPlace);
        else if (const auto* psMarker = dynamic_cast<const Bullet*>(&sItem)) {
            std::string sText;
            psMarker->AppendText(sText);
            asMarkerPlaces.emplace(sPlace.left, sPlace.top, sText);
        }
    }
    (void)sPage.Paint();
    sPage.sViewport.RunIdleWork();
    const ViewportRecord sRecord = sPage.Paint();

    const auto MeetsAFloat = [&](const RECTANGLE& sRect) -> std::string {
        for (const RECTANGLE& sFloat : asFloats) {
            if (sRect.Intersects(sFloat))
                return " at " + Describe(sRect) + " meets the float at " + Describe(sFloat);
        }
        return {};
    };
    for (size_t nIndex = 0; nIndex < sRecord.asPictures.size(); ++nIndex) {
        for (size_t nOther = 0; nOther < nIndex; ++nOther) {
            if (sRecord.asPictures[nIndex].Intersects(sRecord.asPictures[nOther]))
                return "the picture at " + Describe(sRecord.asPictures[nIndex]) +
                       " meets the one at " + Describe(sRecord.asPictures[nOther]);
        }
    }
    for (const RECTANGLE& sTable : asTables) {
        if (std::string sFault = MeetsAFloat(sTable); !sFault.empty())
            return "a table" + sFault;
    }
    for (const RECTANGLE& sRule : sRecord.asRules) {
        if (sRule.GetSize().cx == 0)
            return "the rule at " + Describe(sRule) + " has no width";
        if (std::string sFault = MeetsAFloat(sRule); !sFault.empty())
            return "a rule" + sFault;
    }
    for (const ViewportRecord::Line& sLine : sRecord.asLines) {
        const RECTANGLE sStroke(
            std::min(sLine.sFrom.X, sLine.sTo.X), std::min(sLine.sFrom.Y, sLine.sTo.Y),
            std::max(sLine.sFrom.X, sLine.sTo.X), std::max(sLine.sFrom.Y, sLine.sTo.Y));
        if (std::string sFault = MeetsAFloat(sStroke); !sFault.empty())
            return "a table's line" + sFault;
    }

    std::vector<std::string> asDrawn;
    std::vector<const ViewportRecord::Text*> asMarkers;
    std::vector<const ViewportRecord::Text*> asTexts;
    for (const ViewportRecord::Text& sText : sRecord.asTexts) {
        if (std::string sFault = MeetsAFloat(GetInkedPlace(sText)); !sFault.empty())
            return '"' + sText.sText + '"' + sFault;
        if (asMarkerPlaces.contains({sText.sAt.X, sText.sAt.Y, sText.sText})) {
            asMarkers.push_back(&sText);
        } else {
            std::ranges::copy(SplitWords(sText.sText), std::back_inserter(asDrawn));
            asTexts.push_back(&sText);
        }
    }
    for (const ViewportRecord::Text* psMarker : asMarkers) {
        const RECTANGLE sMarker = GetInkedPlace(*psMarker);
        const auto Meets = [&](const ViewportRecord::Text* psOther) {
            const RECTANGLE sOther = GetInkedPlace(*psOther);
            return psOther != psMarker && sOther.GetSize().cx > 0 && sOther.Intersects(sMarker);
        };
        const std::string sWhere = "the marker \"" + psMarker->sText + "\" at " + Describe(sMarker);
        if (const auto psOther = std::ranges::find_if(asMarkers, Meets); psOther != asMarkers.end())
            return sWhere + " meets the marker \"" + (*psOther)->sText + '"';
        if (const auto psText = std::ranges::find_if(asTexts, Meets); psText != asTexts.end())
            return sWhere + " meets \"" + (*psText)->sText + "\" at " +
                   Describe(GetInkedPlace(**psText));
    }
    return asDrawn == SplitWords(sPlain) ? "" : "the words drawn differ from those of the text";
}
