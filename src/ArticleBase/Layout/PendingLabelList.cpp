/*
 * Queues label names until their position is known. Bind turns the names added since the last call
 * into an index range, and Take later moves that range out.
 */
#include "ArticleBase/Layout/PendingLabelList.h"

#include <iterator>
#include <utility>

void PendingLabelList::Add(std::string sName, bool bLineStart) {
    (bLineStart ? asLineStartLabels : asItemLabels).push_back(std::move(sName));
}

PendingLabelList::Ticket PendingLabelList::Bind() {
    const uint32_t nFirst = std::exchange(nBound, static_cast<uint32_t>(asItemLabels.size()));
    return {nFirst, nBound - nFirst};
}

std::vector<std::string> PendingLabelList::Take(Ticket sTicket) {
    // An empty ticket may point past a list that has been cleared since.
    if (sTicket.nCount == 0)
        return {};

    const auto psFirst = std::make_move_iterator(asItemLabels.begin() + sTicket.nFirst);
    std::vector<std::string> asNames(psFirst, psFirst + sTicket.nCount);
    nTaken += sTicket.nCount;
    // Taken names leave their places behind, so that the indices in other tickets still hold until
    // all are taken.
    if (nTaken == asItemLabels.size()) {
        asItemLabels.clear();
        nBound = nTaken = 0;
    }
    return asNames;
}

std::vector<std::string> PendingLabelList::TakeLineStartLabels() {
    return std::exchange(asLineStartLabels, {});
}
