#include "ArticleBase/Foundation/AllGoTogetherAllocator.h"

#include "ArticleBase/Foundation/ArtAlloc.h"

#include <cstring>

namespace {

/// Before each block stand its offset in the chunk's storage and the caller's byte.
constexpr size_t HEADER_SIZE = sizeof(uint16_t) + 1;

constexpr size_t Align(size_t nSize) {
    return (nSize + ART_ALIGNMENT - 1) / ART_ALIGNMENT * ART_ALIGNMENT;
}

constexpr size_t FIRST_OFFSET = Align(sizeof(void*) + HEADER_SIZE);

template <class T>
T Load(const std::byte* psAt) {
    T sValue;
    std::memcpy(&sValue, psAt, sizeof sValue);
    return sValue;
}

template <class T>
void Store(std::byte* psAt, T sValue) {
    std::memcpy(psAt, &sValue, sizeof sValue);
}

} // namespace

AllGoTogetherAllocator::AllGoTogetherAllocator(size_t _nBlockSize)
    : nBlockSize(_nBlockSize), nBlocksInChunk(CHUNK_SIZE / _nBlockSize),
      nStride(Align(_nBlockSize - 2 + HEADER_SIZE)) {}

void* AllGoTogetherAllocator::Alloc() {
    if (sChunkList.empty() || sChunkList.front().nBlocksInUse == nBlocksInChunk)
        AddChunk();
    ArtAllocChunk& sChunk = sChunkList.front();

    std::byte* psBlock = nullptr;
    if (sChunk.nLastFreed != 0) {
        psBlock = &sChunk.psStorage[sChunk.nLastFreed];
        sChunk.nLastFreed = Load<uint16_t>(psBlock);
    } else {
        // With none freed, the blocks in use are the first ones.
        const auto nOffset = static_cast<uint16_t>(FIRST_OFFSET + sChunk.nBlocksInUse * nStride);
        psBlock = &sChunk.psStorage[nOffset];
        Store(psBlock - HEADER_SIZE, nOffset);
    }

    if (++sChunk.nBlocksInUse == nBlocksInChunk)
        sChunkList.splice(sChunkList.end(), sChunkList, sChunkList.begin());
    return psBlock;
}

void AllGoTogetherAllocator::Free(void* pvBlock) {
    auto* psBlock = static_cast<std::byte*>(pvBlock);
    const auto nOffset = Load<uint16_t>(psBlock - HEADER_SIZE);
    const auto psChunk = Load<ChunkList::iterator>(psBlock - nOffset);

    Store(psBlock, std::exchange(psChunk->nLastFreed, nOffset));
    if (psChunk->nBlocksInUse == nBlocksInChunk)
        sChunkList.splice(sChunkList.begin(), sChunkList, psChunk);
    if (--psChunk->nBlocksInUse == 0 && sChunkList.size() > 1)
        sChunkList.erase(psChunk);
}

void AllGoTogetherAllocator::AddChunk() {
    static_assert(sizeof(ChunkList::iterator) == sizeof(void*));
    ArtAllocChunk& sChunk = sChunkList.emplace_front();
    sChunk.psStorage =
        std::make_unique_for_overwrite<std::byte[]>(FIRST_OFFSET + nBlocksInChunk * nStride);
    Store(sChunk.psStorage.get(), sChunkList.begin());
}
