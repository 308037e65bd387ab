#pragma once

#include "HostLibs/Files/ZCmdLine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Media headers and links are kept in text files with one record, a command line, to a line.

struct Record {
    int32_t lOffset = 0; ///< Of its line in the file.
    ZCmdLine sFields;
};

/// Whether the line is blank or a comment.
[[nodiscard]] bool IsRemark(std::string_view sLine);

/// The records with that "uid", in the order of the file; nothing when the file can't be read.
[[nodiscard]] std::optional<std::vector<Record>> FindRecords(const std::string& sFile,
                                                             int32_t lUId);
