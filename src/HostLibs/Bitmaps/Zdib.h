#pragma once

#include "Platform/Export.h"
#include "Platform/Win32Fwd.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class CBitmap;
class CPalette;
struct DibPicture;

/// A device-independent bitmap, read from an uncompressed BMP of 1, 4, 8, 24 or 32 bits.
/// Copies share the picture. One that is not ok measures 0 x 0 and has no info and no bits.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else; getBitmap then answers null.
class ARTICLE_API Zdib {
public:
    static constexpr int32_t TO_END_OF_FILE = -1;

    /// Reads the BMP that begins at _lOffset and takes at most _lLength bytes. A picture carries
    /// its own colours, so *_phPalette, where given, is set to null.
    explicit Zdib(const std::string& _sFile, int32_t _lOffset = 0,
                  int32_t _lLength = TO_END_OF_FILE, HPALETTE* _phPalette = nullptr);
    Zdib(const char* _pszFile, int32_t _lOffset, int32_t _lLength, HPALETTE* _phPalette);
    /// Copies the picture out of a BMP file's bytes.
    explicit Zdib(std::span<const unsigned char> _anBytes);
    /// The same for bytes that can be trusted to be as long as their file header says.
    explicit Zdib(const unsigned char* _pnBytes = nullptr);
    Zdib(const Zdib&);
    Zdib& operator=(const Zdib&);
    ~Zdib();

    [[nodiscard]] bool isOk() const;
    [[nodiscard]] int32_t width() const;
    [[nodiscard]] int32_t height() const;
    /// The colour of a pixel as a COLORREF, counted from the top left; black outside the picture.
    [[nodiscard]] uint32_t pixel(int32_t nX, int32_t nY) const;

    /// What GDI's bitmap calls take: the header with its colour table, the rows from the bottom
    /// up, and the table's use, which is always DIB_RGB_COLORS.
    [[nodiscard]] const BITMAPINFO* getInfo() const;
    [[nodiscard]] const void* getBits() const;
    [[nodiscard]] uint32_t usage() const;

    /// A bitmap for the screen, or null. The palette may be null. Exists only on Windows.
    [[nodiscard]] std::unique_ptr<CBitmap> createDIBitmap(CPalette* psPalette) const;

private:
    std::shared_ptr<const DibPicture> psPicture;
    uint32_t nUsage = 0;
};

/// The picture "<name>.bmp" in the host's bitmap folder; null when there is none that is ok.
[[nodiscard]] ARTICLE_API std::unique_ptr<Zdib> getBitmap(const std::string& sName);
