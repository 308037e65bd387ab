#include "ArticleBase/Foundation/BufferData.h"

#include "ArticleBase/Foundation/Saturate.h"
#include "Platform/Assert.h"

#include <algorithm>
#include <ostream>

namespace {

size_t nBuffersAllocated = 0;
size_t nBytesInBuffers = 0;

} // namespace

BufferData::BufferData(uint32_t _nCapacity) {
    TakeStorage(std::make_unique_for_overwrite<char[]>(_nCapacity), _nCapacity);
}

void BufferData::SetLength(uint32_t nNewLength) {
    ART_ASSERT(nNewLength <= nCapacity);
    nLength = std::min(nNewLength, nCapacity);
}

bool BufferData::Grow(uint32_t nNewCapacity) {
    if (nNewCapacity < nLength)
        return false;
    auto psStorage = std::make_unique_for_overwrite<char[]>(nNewCapacity);
    std::copy_n(pacData, nLength, psStorage.get());
    TakeStorage(std::move(psStorage), nNewCapacity);
    return true;
}

bool BufferData::AppendChar(char c) {
    if (nLength == nCapacity)
        return false;
    pacData[nLength++] = c;
    return true;
}

void BufferData::Append(std::string_view sBytes) {
    const auto nNewLength = Saturate<uint32_t>(uint64_t{nLength} + sBytes.size());
    if (nNewLength > nCapacity)
        Grow(std::max(nNewLength, Saturate<uint32_t>(uint64_t{2} * nCapacity)));
    std::copy_n(sBytes.data(), nNewLength - nLength, pacData + nLength);
    nLength = nNewLength;
}

void BufferData::ReportUsage(std::ostream& sOut) {
    sOut << "\n\nNumber of buffers allocated: " << nBuffersAllocated
         << "\nBytes used by buffers: " << nBytesInBuffers << "\n";
}

void BufferData::TakeStorage(std::unique_ptr<char[]> psStorage, uint32_t nSize) {
    FreeStorage();
    psOwnStorage = std::move(psStorage);
    pacData = psOwnStorage.get();
    nCapacity = nSize;
    ++nBuffersAllocated;
    nBytesInBuffers += nCapacity;
}

void BufferData::FreeStorage() {
    if (!psOwnStorage)
        return;
    psOwnStorage.reset();
    --nBuffersAllocated;
    nBytesInBuffers -= nCapacity;
}

void BufferData::Destroy() {
    ArtDeleter()(this);
}
