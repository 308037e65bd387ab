#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// Where the rows, or the columns, of a laid-out table lie, measured from the table's edge.
class TableAxis {
public:
    /// Neighbouring rows or columns: from nFirst up to, but not including, nEnd.
    struct Indices {
        size_t nFirst = 0;
        size_t nEnd = 0;

        [[nodiscard]] bool Contains(size_t nIndex) const {
            return nFirst <= nIndex && nIndex < nEnd;
        }
    };

    TableAxis() = default;
    /// Each row or column has _nSpacing before it, and the last one also after it.
    TableAxis(std::span<const int32_t> _anLengths, int32_t _nBorder, int32_t _nSpacing);

    [[nodiscard]] int32_t GetStart(size_t nIndex) const { return anStarts[nIndex]; }
    /// The length of nCount neighbours with the spacing between them.
    [[nodiscard]] uint32_t GetLength(size_t nFirst, size_t nCount = 1) const;
    /// Where the far border begins.
    [[nodiscard]] int32_t GetEnd() const { return anStarts.back(); }

    /// Those that have a pixel from nFrom to nTo.
    [[nodiscard]] Indices FindMeeting(int32_t nFrom, int32_t nTo) const;

private:
    /// One more than there are rows or columns.
    std::vector<int32_t> anStarts{0};
    int32_t nSpacing = 0;
};
