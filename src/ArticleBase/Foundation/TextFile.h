#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

/// Reads a text file line by line, without the line ends and with tabs turned into blanks. A line
/// of more than 199 characters comes in pieces. Only a file on a disk is read, and no more of it
/// than Platform::STYLE_SHEET_LIMIT: a larger one is not opened, and one that grows meanwhile ends
/// there.
class TextFile {
public:
    virtual ~TextFile() = default;

    /// The directory, which may be null, ends in its separator.
    bool Open(const char* pszName, const char* pszDirectory);
    void Rewind();

    /// The current line, reading one when there is none; null at the end of the file.
    char* CurrentLine();
    /// Makes the next line current; null at the end of the file.
    virtual char* NextLine();
    /// Stops at the first line, the current one included, that is not blank. False at the end.
    bool SkipBlankLines();

    /// Sets the size of the open stream's buffer: 1 to 32767 bytes.
    bool SetBufferSize(uint16_t nSize);

protected:
    /// The size of stream buffer to open a file with; 0 keeps the runtime's.
    [[nodiscard]] virtual uint16_t GetBufferSize() const { return 0; }

    [[nodiscard]] static bool IsBlank(const char* pszLine);

private:
    struct FileCloser {
        void operator()(std::FILE* psFile) const { std::fclose(psFile); }
    };

    std::unique_ptr<std::FILE, FileCloser> psStream;
    std::array<char, 200> acLine{};
    bool bHaveLine = false;
};
