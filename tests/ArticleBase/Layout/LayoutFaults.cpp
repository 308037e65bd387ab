/*
 * Makes markup whose words and pictures can be told apart, then lays out and paints a page and
 * describes the first fault found in it. FindLayoutFault takes the places of pictures, tables and
 * list markers from the laid out container, and those of texts, lines, rules and pictures from the
 * record of a paint, and compares them. Both must count from the same origin, as the places are
 * matched unchanged. The first fault ends the checks, so their order decides which one is told.
 */
#include "LayoutFaults.h"

#include "ArticleBase/Display/StringItem.h"
#include "support/BmpWriter.h"
#include "support/TempDir.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>
#include <sstream>
#include <tuple>

// The number makes each word unique, and 1 to 9 letters before it vary the width: Words(0, 3)
// gives "a0 bbbbbbbb1 cccccc2 ". The blank at the end lets the results of several calls be joined.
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
    // The file name holds only the size, so pictures of one size share a file, which is written
    // once. Both statics last until the program ends, so later calls can rely on files written
    // earlier.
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
    // For an empty text or one of blanks alone, npos + 1 wraps to 0, which leaves no width.
    const size_t nInked = sText.sText.find_last_not_of(' ') + 1;
    ItemSize sSize = sText.sSize;
    // Each character counts as equally wide: "ab  " drawn 40 wide keeps 40 * 2 / 4 = 20. The
    // product is taken in 64 bits so that a wide, long text does not overflow.
    sSize.cx = nLength == 0 ? 0 : static_cast<uint32_t>(uint64_t{sSize.cx} * nInked / nLength);
    return {sText.sAt, sSize};
}

using PlacedText = std::tuple<int32_t, int32_t, std::string>;

/// The pictures and list markers of a container, and of the tables and cells inside it, at their
/// places on the surface.
/// Only the tables of the top container are gathered, and only its pictures are put in pasOuter.
void FindPlaces(const ItemContainer& sContainer, _POINT sOrigin, std::vector<RECTANGLE>& asFloats,
                std::vector<RECTANGLE>* pasOuter, std::vector<RECTANGLE>* pasTables,
                std::set<PlacedText>& asMarkerPlaces) {
    for (size_t nIndex = 0; nIndex < sContainer.GetNumberOfEntries(); ++nIndex) {
        const ItemAndPosition sEntry = sContainer.GetEntry(nIndex);
        const DisplayableItem& sItem = sEntry.GetItem();
        // An entry's point counts from its own container, so the origins add up on the way down: a
        // cell at 10 in a table at 50 stands at 60.
        const _POINT sAt{sOrigin.X + sEntry.GetDisplayPoint().X,
                         sOrigin.Y + sEntry.GetDisplayPoint().Y};
        const RECTANGLE sPlace(sAt, sItem.GetSize());
        if (sItem.GetType() == ItemType::IMAGE) {
            asFloats.push_back(sPlace);
            // Null inside tables, which keeps a table's own pictures out of the list that tables
            // are tested against.
            if (pasOuter)
                pasOuter->push_back(sPlace);
        } else if (const auto* psMarker = dynamic_cast<const Bullet*>(&sItem)) {
            std::string sText;
            psMarker->AppendText(sText);
            // The text is part of the key, because FindLayoutFault tells markers from words by
            // looking up each drawn text with these three values.
            asMarkerPlaces.emplace(sPlace.left, sPlace.top, sText);
        } else if (sItem.GetCategory() == ItemCategory::TABLE) {
            if (sItem.GetType() == ItemType::TABLE && pasTables)
                pasTables->push_back(sPlace);
            if (const auto* psInner = dynamic_cast<const ItemContainer*>(&sItem))
                FindPlaces(*psInner, sAt, asFloats, nullptr, nullptr, asMarkerPlaces);
        }
    }
}

/// The pixels of each line drawn. A line stops short of its end point, as on the screen.
std::vector<RECTANGLE> GetStrokes(const ViewportRecord& sRecord) {
    // Gives the last pixel drawn: 19 for a line from 10 to 20, 11 for one from 20 to 10, and the
    // same value where the line does not move along this axis.
    const auto Before = [](int32_t nFrom, int32_t nTo) {
        return nTo > nFrom ? nTo - 1 : (nTo < nFrom ? nTo + 1 : nTo);
    };
    std::vector<RECTANGLE> asStrokes;
    for (const ViewportRecord::Line& sLine : sRecord.asLines) {
        const _POINT sLast{Before(sLine.sFrom.X, sLine.sTo.X), Before(sLine.sFrom.Y, sLine.sTo.Y)};
        // A line that ends where it starts draws nothing. The others may run either way, hence the
        // minimum and maximum for the corners.
        if (sLine.sFrom.X != sLine.sTo.X || sLine.sFrom.Y != sLine.sTo.Y)
            asStrokes.emplace_back(
                std::min(sLine.sFrom.X, sLast.X), std::min(sLine.sFrom.Y, sLast.Y),
                std::max(sLine.sFrom.X, sLast.X), std::max(sLine.sFrom.Y, sLast.Y));
    }
    return asStrokes;
}

/// The first drawn text that meets another one, or a line or rule that crosses a word.
std::string FindTextOverText(const ViewportRecord& sRecord) {
    std::vector<RECTANGLE> asInked;
    // Runs parallel to asInked, so that one index finds a text and its place. Blank texts are in
    // neither.
    std::vector<const ViewportRecord::Text*> asTexts;
    for (const ViewportRecord::Text& sText : sRecord.asTexts) {
        if (const RECTANGLE sInked = GetInkedPlace(sText); sInked.GetSize().cx > 0) {
            asInked.push_back(sInked);
            asTexts.push_back(&sText);
        }
    }
    const auto Name = [&](size_t nText) {
        return '"' + asTexts[nText]->sText + "\" at " + Describe(asInked[nText]);
    };
    // From the top down, each text only needs the ones that start above its bottom.
    std::vector<size_t> anByTop(asInked.size());
    std::iota(anByTop.begin(), anByTop.end(), 0);
    std::ranges::sort(anByTop, {}, [&](size_t nText) { return asInked[nText].top; });
    for (size_t nIndex = 0; nIndex < anByTop.size(); ++nIndex) {
        const size_t nText = anByTop[nIndex];
        // Tops only grow along anByTop, so the first one past this text's bottom ends the search:
        // with a bottom of 15, a top of 16 stops it. Earlier texts need no second look, as their
        // pairs with this one are done.
        for (size_t nNext = nIndex + 1;
             nNext < anByTop.size() && asInked[anByTop[nNext]].top <= asInked[nText].bottom;
             ++nNext) {
            if (asInked[nText].Intersects(asInked[anByTop[nNext]]))
                return "the text " + Name(anByTop[nNext]) + " meets " + Name(nText);
        }
    }
    std::vector<RECTANGLE> asStrokes = GetStrokes(sRecord);
    asStrokes.insert(asStrokes.end(), sRecord.asRules.begin(), sRecord.asRules.end());
    for (const RECTANGLE& sStroke : asStrokes) {
        for (size_t nText = 0; nText < asInked.size(); ++nText) {
            if (sStroke.Intersects(asInked[nText]))
                return "the line or rule at " + Describe(sStroke) + " crosses " + Name(nText);
        }
    }
    return {};
}

} // namespace

std::string FindLayoutFault(LaidOutMarkup& sPage, const std::string& sMarkup, uint32_t nWidth,
                            WordOrder eOrder) {
    std::string sPlain = sMarkup;
    // A tag becomes a blank rather than nothing, so that the words around it stay apart:
    // "aa<LI>bb" gives "aa bb".
    for (size_t nTag; (nTag = sPlain.find('<')) != std::string::npos;)
        sPlain.replace(nTag, sPlain.find('>', nTag) - nTag + 1, " ");

    // Callers use one page for many layouts, so the entries of the last one have to go first.
    sPage.sCell.RemoveAll();
    sPage.LayOut(sMarkup, nWidth);
    std::vector<RECTANGLE> asFloats;
    std::vector<RECTANGLE> asOuterFloats;
    std::vector<RECTANGLE> asTables;
    std::set<PlacedText> asMarkerPlaces;
    FindPlaces(sPage.sCell, {0, 0}, asFloats, &asOuterFloats, &asTables, asMarkerPlaces);
    (void)sPage.Paint();
    // The record of the first paint is dropped. Only the second is judged, so that it shows
    // whatever the idle work has changed.
    sPage.sViewport.RunIdleWork();
    const ViewportRecord sRecord = sPage.Paint();

    const auto MeetsAFloat = [&](const RECTANGLE& sRect,
                                 const std::vector<RECTANGLE>& asAmong) -> std::string {
        for (const RECTANGLE& sFloat : asAmong) {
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
        // Pictures in a table's cells lie over the table by right, so only those outside tables
        // count here.
        if (std::string sFault = MeetsAFloat(sTable, asOuterFloats); !sFault.empty())
            return "a table" + sFault;
    }
    for (const RECTANGLE& sRule : sRecord.asRules) {
        if (sRule.GetSize().cx == 0)
            return "the rule at " + Describe(sRule) + " has no width";
        if (std::string sFault = MeetsAFloat(sRule, asFloats); !sFault.empty())
            return "a rule" + sFault;
    }
    for (const RECTANGLE& sStroke : GetStrokes(sRecord)) {
        if (std::string sFault = MeetsAFloat(sStroke, asFloats); !sFault.empty())
            return "a table's line" + sFault;
    }

    std::vector<std::string> asDrawn;
    std::vector<const ViewportRecord::Text*> asMarkers;
    std::vector<const ViewportRecord::Text*> asTexts;
    for (const ViewportRecord::Text& sText : sRecord.asTexts) {
        const RECTANGLE sInked = GetInkedPlace(sText);
        // Markers are not told apart yet, so they are tested against the floats too. Blanks may
        // run under a float unseen.
        if (std::string sFault = sInked.GetSize().cx > 0 ? MeetsAFloat(sInked, asFloats) : "";
            !sFault.empty())
            return '"' + sText.sText + '"' + sFault;
        if (asMarkerPlaces.contains({sText.sAt.X, sText.sAt.Y, sText.sText})) {
            asMarkers.push_back(&sText);
        } else {
            // Markers stay out of asDrawn, since the markup holds no words for them.
            std::ranges::copy(SplitWords(sText.sText), std::back_inserter(asDrawn));
            asTexts.push_back(&sText);
        }
    }
    // Needs both lists complete, as a marker may meet a text drawn after it. Meets compares
    // addresses, so that a marker does not count as meeting itself.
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
    // Comes after the loop over the markers, which names a marker as such; here it would be told
    // as a text like the others.
    if (std::string sFault = FindTextOverText(sRecord); !sFault.empty())
        return sFault;
    std::vector<std::string> asWords = SplitWords(sPlain);
    // Sorting both sides drops the order but not the counts, so a doubled word still shows: "a0 a0
    // b1" differs from "a0 b1".
    if (eOrder == WordOrder::ANY) {
        std::ranges::sort(asDrawn);
        std::ranges::sort(asWords);
    }
    return asDrawn == asWords ? "" : "the words drawn differ from those of the text";
}
