#pragma once

#include <cstdint>
#include <deque>
#include <unordered_set>

class DisplayableItem;

/// Items that wait for idle time, each at most once. The queue doesn't own them.
class ItemQueue {
public:
    [[nodiscard]] bool IsEmpty() const { return sItems.empty(); }
    void Add(DisplayableItem* psItem);
    void Clear();
    /// Gives each waiting item one turn, until one of them does some work. False when none did.
    bool Serve();

private:
    std::deque<DisplayableItem*> sItems;
    std::unordered_set<DisplayableItem*> sMembers;
    uint32_t nTimesCleared = 0;
};
