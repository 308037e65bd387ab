#pragma once

#include <utility>
#include <vector>

/// A vector of pointers that, when it owns them, deletes them with the standard delete.
template <typename T>
class PointerVector : public std::vector<T*> {
public:
    explicit PointerVector(bool _bOwns = true) : bOwns(_bOwns) {}
    PointerVector(const PointerVector&) = delete;
    PointerVector& operator=(const PointerVector&) = delete;
    virtual ~PointerVector() { DeleteAll(); }

    /// Empties the vector. The elements are deleted only when it owns them.
    void DeleteAll() {
        if (bOwns) {
            for (T*& psElement : *this)
                delete std::exchange(psElement, nullptr);
        }
        this->clear();
    }

private:
    bool bOwns;
};
