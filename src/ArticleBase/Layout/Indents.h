#pragma once

#include "ArticleBase/Display/FormatItems.h"
#include "ArticleBase/Display/StringItem.h"
#include "ArticleBase/Foundation/ArtAlloc.h"
#include "ArticleBase/Layout/CellMargins.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class LayoutText;
class Viewport;

/// How far the lines of a cell stand in from its left edge: the cell's margin, and what the open
/// quotes and lists add to it. Each open list also keeps the kind of its markers and their count,
/// so that when a list ends the one around it goes on as it was. An end closes the innermost list
/// or quote of its own kind, wherever that stands; one with none of its kind open changes no
/// indent. The totals are kept as the lists open and close, so that deep nesting costs no more at
/// each step.
///
/// Indents are lengths of the screen: a quote's is fixed, and a list's is measured by its marker as
/// the screen shows it. A surface of another resolution scales their total once at each depth,
/// instead of each step on its own, so that its rounding stays below a pixel of its own however
/// deep they nest.
class Indents {
public:
    struct Marker {
        ArtPtr<Bullet> psBullet;
        int64_t nOffset = 0; ///< How far left of the item's text it hangs.
        int64_t nWidth = 0;
        /// What it keeps between itself and the text, where there is room for that.
        int64_t nGap = 0;

        /// How far the item's first line moves right from nTextX to stand clear of the marker,
        /// which goes no further left than the cell's edge. 0 where the marker does not reach the
        /// text; a marker that does keeps its gap.
        [[nodiscard]] int64_t GetLead(int64_t nTextX) const {
            const int64_t nOver = std::max<int64_t>(nTextX - nOffset, 0) + nWidth - nTextX;
            return nOver > 0 ? nOver + nGap : 0;
        }
    };

    Indents(const CellMargins& sMargins, Viewport& _sSurface);

    void OpenQuote();
    void CloseQuote();

    /// The end of a list gives back what its start added.
    void Apply(const UnorderedListFormat& sFormat, LayoutText& sText);
    void Apply(const OrderedListFormat& sFormat, LayoutText& sText);
    /// The marker of an item of the innermost list. Outside any list, an item has the marker that
    /// the text holds for it, and it stands at the start of the item's text, which moves after it.
    [[nodiscard]] Marker MakeMarker(const ListItemFormat& sFormat, LayoutText& sText);

    void SetOutdent(std::optional<uint32_t> nScreenPixels) { nOutdent = nScreenPixels; }
    /// The outdent beside the indents, in pixels of the surface; none unless the markup gave its
    /// length.
    [[nodiscard]] std::optional<uint32_t> GetOutdent() const;

    /// Where the lines start, in pixels of the surface.
    [[nodiscard]] int32_t GetLeftMargin() const;
    /// How much of the left margin the open lists add, in pixels of the surface. Beside a left
    /// float the lines keep that much from its edge, so that the markers stand clear of it.
    [[nodiscard]] int32_t GetListIndent() const;

private:
    /// What a list's items are marked with, and how far the markers may hang.
    struct Markers {
        bool bOrdered = false;
        int64_t nCounter = 0;
        ArtGlobal::BulletType eBulletType = ArtGlobal::LIST_DISC;
        /// The list's step in pixels of the surface, where it was opened.
        int32_t nStep = 0;
    };
    struct List {
        Markers sMarkers;
        int32_t nScreenStep = 0;
        /// A list that an end of its kind has closed while a list of the other kind inside it is
        /// still open. It is dropped once every list inside it has closed too.
        bool bClosed = false;
    };
    /// A number, or else a bullet.
    struct MarkerText {
        std::string sNumber;
        ArtGlobal::BulletType eBulletType = ArtGlobal::LIST_DISC;

        bool operator==(const MarkerText&) const = default;
    };

    [[nodiscard]] static MarkerText TakeMarkerText(Markers& sMarkers,
                                                   ArtGlobal::BulletType eOwnType);

    void OpenList(List sList);
    void CloseList(bool bOrdered);
    /// A length of the screen from the cell's edge, in pixels of the surface.
    [[nodiscard]] int32_t ScaleFromEdge(int64_t nScreenPixels) const;
    [[nodiscard]] int32_t GetScreenStepOf(const Bullet& sMarker) const;

    Viewport& sSurface;
    /// The cell's margin, in pixels of the surface and of the screen.
    int32_t nMargin;
    int32_t nScreenMargin;
    /// How far the quotes and lists reach together, and the lists alone, in pixels of the screen.
    int64_t nScreenIndent = 0;
    int64_t nScreenListIndent = 0;
    int32_t nOpenQuotes = 0;
    /// The innermost list last. The indices of the open ones of each kind, the innermost last.
    std::vector<List> asOpenLists;
    std::vector<size_t> anOpenOrdered;
    std::vector<size_t> anOpenUnordered;
    /// The markers that the text holds: of one kind for all open lists, that of the list that was
    /// opened last, which an inner list's end does not restore. Stored highlights count those
    /// characters, so an item after a nested list keeps them, though it shows its own list's.
    Markers sInText;
    std::optional<uint32_t> nOutdent;
};
