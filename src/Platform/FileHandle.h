#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

/// Unbuffered files over handles of the C runtime. Bytes pass unchanged, a failure gives -1 or
/// false, and NO_FILE_HANDLE is refused without reaching the runtime.
namespace Platform {

inline constexpr int NO_FILE_HANDLE = -1;

/// Flags of an open mode. The values are those of the Windows C runtime on every system.
enum OpenFlag : uint16_t {
    OPEN_READ_ONLY = 0x0000,
    OPEN_WRITE_ONLY = 0x0001,
    OPEN_READ_WRITE = 0x0002,
    OPEN_APPEND = 0x0008,
    OPEN_CREATE = 0x0100,
    OPEN_TRUNCATE = 0x0200,
    OPEN_EXCLUSIVE = 0x0400,
    OPEN_BINARY = 0x8000,
};

/// The owner's rights to a file that is created.
enum FilePermission : uint16_t {
    PERMIT_WRITE = 0x0080,
    PERMIT_READ = 0x0100,
};

/// OPEN_TRUNCATE needs one of the two writing modes. Only a file on a disk is opened: a folder, a
/// pipe or a device is refused, and the open does not wait for one.
[[nodiscard]] int OpenHandle(const std::string& sPath, uint16_t nMode, uint16_t nPermission);

/// A stream of the runtime over a file that OpenHandle opens for reading; null when it cannot be
/// opened or holds more than nLimit bytes. Closing the stream closes the file.
[[nodiscard]] std::FILE* OpenReadStream(const std::string& sPath, uint64_t nLimit);
/// A stream of the runtime that takes the handle over; null when none can be made.
[[nodiscard]] std::FILE* OpenStreamOverHandle(int nHandle);
[[nodiscard]] int DuplicateHandle(int nHandle);
bool CloseFileHandle(int nHandle);

/// nOrigin is SEEK_SET, SEEK_CUR or SEEK_END. Gives the new position.
int64_t SeekHandle(int nHandle, int64_t lOffset, int nOrigin);
[[nodiscard]] int64_t GetHandleLength(int nHandle);

/// Fails without a system dialog when the medium has been taken out.
int ReadHandle(int nHandle, void* pvBuffer, int nCount);
int WriteHandle(int nHandle, const void* pvBuffer, int nCount);

/// Repeats WriteHandle until every byte is written; false when the system fails first.
[[nodiscard]] bool WriteAllToHandle(int nHandle, std::string_view sBytes);

/// Makes the system put what was written on the disk.
bool CommitHandle(int nHandle);

} // namespace Platform
