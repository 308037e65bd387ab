#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The labels that have been read but have no position yet. A label takes that of the next item,
/// which may itself have to wait for its place, or else that of the next line.
class PendingLabelList {
public:
    /// Stands for the labels of one item, and travels with that item.
    struct Ticket {
        uint32_t nFirst = 0;
        uint32_t nCount = 0;
    };

    void Add(std::string sName, bool bLineStart);

    [[nodiscard]] bool IsEmpty() const { return asItemLabels.empty() && asLineStartLabels.empty(); }
    [[nodiscard]] bool HasLineStartLabels() const { return !asLineStartLabels.empty(); }

    /// Binds the labels that are still without an item.
    [[nodiscard]] Ticket Bind();

    /// Each label is handed out once.
    [[nodiscard]] std::vector<std::string> Take(Ticket sTicket);
    [[nodiscard]] std::vector<std::string> TakeLineStartLabels();

private:
    std::vector<std::string> asItemLabels;
    std::vector<std::string> asLineStartLabels;
    uint32_t nBound = 0;
    uint32_t nTaken = 0;
};
