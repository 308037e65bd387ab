#include "ArticleBase/Foundation/AllGoTogetherAllocator.h"

#include "ArticleBase/Foundation/ArtAlloc.h"

#include <cstring>

namespace {

/// Before each block stand its offset in the chunk's storage and the caller's byte.
constexpr size_t HEADER_SIZE = sizeof(uint16_t) + 1;

constexpr size_t Align(size_t nSize) {
    return (nSize + ART_ALIGNMENT - 1) / ART_ALIGNMENT * ART_ALIGNMENT;
}

constexpr size_t FIRST_OFFSET = 32;

uint16_t LoadOffset(const std::byte* psAt) {
    uint16_t nOffset = 0;
    std::memcpy(&nOffset, psAt, sizeof nOffset);
    return nOffset;
}

void StoreOffset(std::byte* psAt, uint16_t nOffset) {
    std::memcpy(psAt, &nOffset, sizeof nOffset);
}

} // namespace

AllGoTogetherAllocator::AllGoTogetherAllocator(size_t _nBlockSize)
    : nBlockSize(_nBlockSize), nBlocksInChunk(CHUNK_SIZE / _nBlockSize),
      nStride(Align(_nBlockSize - 2 + HEADER_SIZE)) {
    static_assert(Align(sizeof(ArtAllocChunk) + HEADER_SIZE) <= FIRST_OFFSET);
    AddChunk();
}

AllGoTogetherAllocator::~AllGoTogetherAllocator() {
    while (nChunks > 0)
        ReleaseChunk(*sChunkList.psNext);
}

void* AllGoTogetherAllocator::Alloc() {
    if (sChunkList.psNext->nBlocksInUse == nBlocksInChunk)
        AddChunk();
    ArtAllocChunk& sChunk = *sChunkList.psNext;

    auto* psBlock = reinterpret_cast<std::byte*>(&sChunk);
    if (sChunk.nLastFreed != 0) {
        psBlock += sChunk.nLastFreed;
        sChunk.nLastFreed = LoadOffset(psBlock);
    } else {
        // With none freed, the blocks in use are the first ones.
        const auto nOffset = static_cast<uint16_t>(FIRST_OFFSET + sChunk.nBlocksInUse * nStride);
        psBlock += nOffset;
        StoreOffset(psBlock - HEADER_SIZE, nOffset);
    }

    if (++sChunk.nBlocksInUse == nBlocksInChunk)
        sChunk.MoveBefore(sChunkList);
    return psBlock;
}

void AllGoTogetherAllocator::Free(void* pvBlock) {
    auto* psBlock = static_cast<std::byte*>(pvBlock);
    const uint16_t nOffset = LoadOffset(psBlock - HEADER_SIZE);
    auto& sChunk = *reinterpret_cast<ArtAllocChunk*>(psBlock - nOffset);

    StoreOffset(psBlock, std::exchange(sChunk.nLastFreed, nOffset));
    if (sChunk.nBlocksInUse == nBlocksInChunk)
        sChunk.MoveBefore(*sChunkList.psNext);
    if (--sChunk.nBlocksInUse == 0 && nChunks > 1)
        ReleaseChunk(sChunk);
}

void AllGoTogetherAllocator::AddChunk() {
    auto* psChunk = ::new (::operator new(FIRST_OFFSET + nBlocksInChunk * nStride)) ArtAllocChunk;
    psChunk->MoveBefore(*sChunkList.psNext);
    ++nChunks;
}

void AllGoTogetherAllocator::ReleaseChunk(ArtAllocChunk& sChunk) {
    sChunk.Unlink();
    ::operator delete(&sChunk);
    --nChunks;
}

void AllGoTogetherAllocator::ArtAllocChunk::Unlink() {
    psPrevious->psNext = psNext;
    psNext->psPrevious = psPrevious;
}

void AllGoTogetherAllocator::ArtAllocChunk::MoveBefore(ArtAllocChunk& sOther) {
    if (&sOther == this)
        return;
    Unlink();
    psPrevious = sOther.psPrevious;
    psNext = &sOther;
    psPrevious->psNext = psNext->psPrevious = this;
}
