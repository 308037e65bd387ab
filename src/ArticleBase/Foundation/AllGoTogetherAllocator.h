#pragma once

#include <cstddef>
#include <cstdint>

/// The pool of one size class. It takes and gives back a block in constant time, and returns a
/// chunk to the heap as soon as none of its blocks is in use, unless it is the last.
///
/// A block offers two bytes less than the size of its class, at an aligned address. The byte
/// before that address is the caller's to use too.
class AllGoTogetherAllocator {
public:
    /// What a chunk counts for. It holds as many blocks as would fit in this many bytes.
    static constexpr size_t CHUNK_SIZE = 2048;

    explicit AllGoTogetherAllocator(size_t _nBlockSize);
    ~AllGoTogetherAllocator();
    AllGoTogetherAllocator(const AllGoTogetherAllocator&) = delete;
    AllGoTogetherAllocator& operator=(const AllGoTogetherAllocator&) = delete;

    [[nodiscard]] void* Alloc();
    void Free(void* pvBlock);

    [[nodiscard]] size_t GetBlockSize() const { return nBlockSize; }
    [[nodiscard]] size_t GetBytesAllocated() const { return nChunks * CHUNK_SIZE; }

private:
    /// The head of a chunk's memory. The blocks follow, and each knows how far back the head lies.
    struct ArtAllocChunk {
        ArtAllocChunk* psPrevious = this;
        ArtAllocChunk* psNext = this;
        /// A freed block holds the offset of the one freed before it; 0 ends the chain.
        uint16_t nLastFreed = 0;
        uint16_t nBlocksInUse = 0;

        void Unlink();
        void MoveBefore(ArtAllocChunk& sOther);
    };

    void AddChunk();
    void ReleaseChunk(ArtAllocChunk& sChunk);

    size_t nBlockSize;
    size_t nBlocksInChunk;
    size_t nStride;
    size_t nChunks = 0;
    /// Closes the ring of chunks, in which those with a free block come first.
    ArtAllocChunk sChunkList;
};
