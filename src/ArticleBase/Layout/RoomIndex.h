#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

/// The limits between which a row of pixels is free.
struct Room {
    int32_t nLeft = 0;
    int32_t nRight = std::numeric_limits<int32_t>::max();

    [[nodiscard]] int64_t GetWidth() const { return int64_t{nRight} - nLeft; }
    [[nodiscard]] Room Within(Room sOther) const;

    friend bool operator==(Room, Room) = default;
};

enum class Side : uint8_t { LEFT, RIGHT };

/// Knows the room in every row, and finds the first of certain marked rows, the openings, that has
/// room for a width. It is a binary tree over the rows 0 to 2^31 - 1 whose nodes are made on
/// demand, so that neither costs more when thousands of pictures float below the pen.
class RoomIndex {
public:
    /// No row has room beyond that edge.
    explicit RoomIndex(int32_t _nRightEdge) : nRightEdge(_nRightEdge) {}

    /// Confines the rows from nTop to nBottom to sLimits.
    void Narrow(int32_t nTop, int32_t nBottom, Room sLimits);

    /// Marks the row as one in which a floating item of that side has just ended.
    void AddOpening(int32_t nY, Side eSide);

    /// What is free of sLimits in every row from nTop to nBottom.
    [[nodiscard]] Room GetRoomOver(int32_t nTop, int32_t nBottom, Room sLimits) const;

    /// The first opening of the side below nY in which more than nWidth is free of sLimits.
    [[nodiscard]] std::optional<int32_t> FindOpening(int32_t nY, Side eSide, int64_t nWidth,
                                                     Room sLimits);

    void Clear() { asNodes.clear(); }
    [[nodiscard]] bool IsEmpty() const { return asNodes.empty(); }

private:
    /// No opening of a subtree reaches beyond the hull or is wider than nWidth.
    struct Openings {
        Room sHull{std::numeric_limits<int32_t>::max(), 0};
        int32_t nWidth = 0;
    };

    struct Node {
        Room sLimits; ///< They hold for all rows of the node, on top of those of its ancestors.
        std::array<Openings, 2> asOpenings;
        std::array<uint32_t, 2> anChildren{}; ///< 0, the index of the root, stands for none.
    };

    /// The rows of a node.
    struct Rows {
        int32_t nFirst = 0;
        int32_t nLast = std::numeric_limits<int32_t>::max();

        [[nodiscard]] size_t GetHalfOf(int32_t nY) const { return nY > GetMiddle() ? 1 : 0; }
        [[nodiscard]] int32_t GetMiddle() const { return nFirst + (nLast - nFirst) / 2; }
        [[nodiscard]] Rows GetHalf(size_t nHalf) const;
        [[nodiscard]] bool Meets(Rows sOther) const {
            return nFirst <= sOther.nLast && sOther.nFirst <= nLast;
        }
    };

    struct Search {
        int32_t nBelow;
        Side eSide;
        int64_t nWidth;
        Room sLimits;
    };

    void Narrow(uint32_t nNode, Rows sRows, Rows sAffected, Room sLimits);
    void AddOpening(uint32_t nNode, Rows sRows, int32_t nY, Side eSide);
    [[nodiscard]] Room GetRoomOver(uint32_t nNode, Rows sRows, Rows sAsked, Room sLimits) const;
    [[nodiscard]] std::optional<int32_t> Find(uint32_t nNode, Rows sRows, const Search& sSearch);

    [[nodiscard]] uint32_t MakeRoot();
    [[nodiscard]] uint32_t MakeChild(uint32_t nNode, size_t nHalf);
    void GatherOpenings(uint32_t nNode);
    static void Confine(Node& sNode, Room sLimits);

    std::vector<Node> asNodes;
    int32_t nRightEdge;
};
