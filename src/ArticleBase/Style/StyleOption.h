#pragma once

#include <string>

class TextFile;

/// A line of a style sheet that reads "name=value".
struct StyleOption {
    std::string sName;
    std::string sValue;

    /// Reads the current line and moves on. A line without '=' is refused, and stays current.
    bool Read(TextFile& sFile);
};
