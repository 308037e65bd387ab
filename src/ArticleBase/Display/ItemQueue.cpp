#include "ArticleBase/Display/ItemQueue.h"

#include "ArticleBase/Display/DisplayableItem.h"

void ItemQueue::Add(DisplayableItem* psItem) {
    if (sMembers.insert(psItem).second)
        sItems.push_back(psItem);
}

void ItemQueue::Clear() {
    sItems.clear();
    sMembers.clear();
    ++nTimesCleared;
}

bool ItemQueue::Serve() {
    const uint32_t nTimesClearedBefore = nTimesCleared;
    for (size_t nTurns = sItems.size(); nTurns > 0 && !sItems.empty(); --nTurns) {
        DisplayableItem* psItem = sItems.front();
        sItems.pop_front();
        sMembers.erase(psItem);

        bool bMore = true;
        const bool bWorked = psItem->DoIdleWork(bMore);
        // The queue is cleared before its items are destroyed, and the work may have led to that.
        if (nTimesCleared != nTimesClearedBefore)
            return bWorked;
        if (bMore)
            Add(psItem);
        if (bWorked)
            return true;
    }
    return false;
}
