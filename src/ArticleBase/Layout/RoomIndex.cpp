/*
 * Answers how much room is free over a span of rows, and where the next wide enough opening lies,
 * with a binary tree over the rows. A node's limits hold for all of its rows, and its openings sum
 * up, for each side, what lies below it. Changes go down from the root, making nodes as needed,
 * and renew the sums on the way back. Searches use those sums to skip whole branches.
 */
#include "ArticleBase/Layout/RoomIndex.h"

#include "ArticleBase/Foundation/Saturate.h"

#include <algorithm>

// Rooms that do not overlap give a left edge beyond the right one: {0, 100} within {150, 300} is
// {150, 100}.
Room Room::Within(Room sOther) const {
    return {std::max(nLeft, sOther.nLeft), std::min(nRight, sOther.nRight)};
}

RoomIndex::Rows RoomIndex::Rows::GetHalf(size_t nHalf) const {
    return nHalf == 0 ? Rows{nFirst, GetMiddle()} : Rows{GetMiddle() + 1, nLast};
}

void RoomIndex::Narrow(int32_t nTop, int32_t nBottom, Room sLimits) {
    if (nTop <= nBottom)
        Narrow(MakeRoot(), Rows{}, Rows{nTop, nBottom}, sLimits);
}

void RoomIndex::AddOpening(int32_t nY, Side eSide) {
    AddOpening(MakeRoot(), Rows{}, nY, eSide);
}

Room RoomIndex::GetRoomOver(int32_t nTop, int32_t nBottom, Room sLimits) const {
    if (asNodes.empty() || nTop > nBottom)
        return sLimits;
    return GetRoomOver(0, Rows{}, Rows{nTop, nBottom}, sLimits);
}

std::optional<int32_t> RoomIndex::FindOpening(int32_t nY, Side eSide, int64_t nWidth,
                                              Room sLimits) {
    if (asNodes.empty())
        return std::nullopt;
    return Find(0, Rows{}, {nY, eSide, nWidth, sLimits});
}

void RoomIndex::Narrow(uint32_t nNode, Rows sRows, Rows sAffected, Room sLimits) {
    // A node that is wholly affected takes the limits for all its rows, and the walk stops there.
    // Its children do not know of them yet, so every reader has to apply the limits from above as
    // well.
    if (sAffected.nFirst <= sRows.nFirst && sRows.nLast <= sAffected.nLast) {
        Confine(asNodes[nNode], sLimits);
        return;
    }
    const size_t nLastHalf = sRows.GetHalfOf(sAffected.nLast);
    for (size_t nHalf = sRows.GetHalfOf(sAffected.nFirst); nHalf <= nLastHalf; ++nHalf)
        Narrow(MakeChild(nNode, nHalf), sRows.GetHalf(nHalf), sAffected, sLimits);
    GatherOpenings(nNode);
}

void RoomIndex::AddOpening(uint32_t nNode, Rows sRows, int32_t nY, Side eSide) {
    if (sRows.nFirst == sRows.nLast) {
        Node& sRow = asNodes[nNode];
        // The opening starts as wide as can be and is then cut to the row's own limits. Those of
        // the nodes above are applied as the sums are renewed. Adding the same opening twice
        // changes nothing.
        sRow.asOpenings[static_cast<size_t>(eSide)] = {Room{}, Room{}.nRight};
        Confine(sRow, sRow.sLimits);
        return;
    }
    const size_t nHalf = sRows.GetHalfOf(nY);
    AddOpening(MakeChild(nNode, nHalf), sRows.GetHalf(nHalf), nY, eSide);
    GatherOpenings(nNode);
}

// A row is confined by every node on its way down, so the rows together are confined by every node
// that holds any of them.
Room RoomIndex::GetRoomOver(uint32_t nNode, Rows sRows, Rows sAsked, Room sLimits) const {
    const Node& sNode = asNodes[nNode];
    sLimits = sLimits.Within(sNode.sLimits);
    for (size_t nHalf = 0; nHalf < sNode.anChildren.size(); ++nHalf) {
        // The root is node 0 and nobody's child, so 0 can stand for no child.
        if (sNode.anChildren[nHalf] == 0)
            continue;
        if (const Rows sHalf = sRows.GetHalf(nHalf); sHalf.Meets(sAsked))
            sLimits = GetRoomOver(sNode.anChildren[nHalf], sHalf, sAsked, sLimits);
    }
    return sLimits;
}

// On its way the search hands each node's limits down. That sharpens what is known of the openings,
// so that no later search follows the same false trail.
std::optional<int32_t> RoomIndex::Find(uint32_t nNode, Rows sRows, const Search& sSearch) {
    const Node& sNode = asNodes[nNode];
    const Openings& sOpenings = sNode.asOpenings[static_cast<size_t>(sSearch.eSide)];
    // Rows up to and including nBelow are out, and a width equal to the one asked for is not
    // enough. For several rows the test is just a bound: openings {0, 50} and {200, 260} give the
    // hull {0, 260} and the width 60. Within {40, 210} that passes for a width of 30, though each
    // row has only 10.
    if (sRows.nLast <= sSearch.nBelow || sOpenings.nWidth <= sSearch.nWidth ||
        sOpenings.sHull.Within(sSearch.sLimits).GetWidth() <= sSearch.nWidth)
        return std::nullopt;
    if (sRows.nFirst == sRows.nLast)
        return sRows.nFirst;

    // The upper half goes first, so the first hit is the topmost row.
    for (size_t nHalf = 0; nHalf < sNode.anChildren.size(); ++nHalf) {
        const uint32_t nChild = sNode.anChildren[nHalf];
        if (nChild == 0)
            continue;
        Confine(asNodes[nChild], sNode.sLimits);
        if (const auto nY = Find(nChild, sRows.GetHalf(nHalf), sSearch))
            return nY;
    }
    // Neither half had a match, but their openings may have shrunk during the search.
    GatherOpenings(nNode);
    return std::nullopt;
}

uint32_t RoomIndex::MakeRoot() {
    if (asNodes.empty())
        asNodes.emplace_back().sLimits.nRight = nRightEdge;
    return 0;
}

uint32_t RoomIndex::MakeChild(uint32_t nNode, size_t nHalf) {
    if (asNodes[nNode].anChildren[nHalf] == 0) {
        // The new node's index is the count before it is added. Callers keep indices rather than
        // references across this call, as adding may move the nodes.
        asNodes[nNode].anChildren[nHalf] = static_cast<uint32_t>(asNodes.size());
        asNodes.emplace_back();
    }
    return asNodes[nNode].anChildren[nHalf];
}

void RoomIndex::GatherOpenings(uint32_t nNode) {
    Node& sNode = asNodes[nNode];
    sNode.asOpenings = {};
    for (const uint32_t nChild : sNode.anChildren) {
        for (size_t nSide = 0; nChild != 0 && nSide < sNode.asOpenings.size(); ++nSide) {
            const Openings& sPart = asNodes[nChild].asOpenings[nSide];
            Openings& sAll = sNode.asOpenings[nSide];
            sAll.sHull.nLeft = std::min(sAll.sHull.nLeft, sPart.sHull.nLeft);
            sAll.sHull.nRight = std::max(sAll.sHull.nRight, sPart.sHull.nRight);
            sAll.nWidth = std::max(sAll.nWidth, sPart.nWidth);
        }
    }
    // The children may not have this node's limits yet, so the gathered openings are cut to them
    // here.
    Confine(sNode, sNode.sLimits);
}

void RoomIndex::Confine(Node& sNode, Room sLimits) {
    sNode.sLimits = sNode.sLimits.Within(sLimits);
    for (Openings& sOpenings : sNode.asOpenings) {
        sOpenings.sHull = sOpenings.sHull.Within(sNode.sLimits);
        // The widest opening cannot exceed the hull: a width of 60 drops to 40 once the hull is
        // cut to {0, 40}.
        sOpenings.nWidth =
            std::min(sOpenings.nWidth, Saturate<int32_t>(sOpenings.sHull.GetWidth()));
    }
}
