#pragma once

#include "Platform/Export.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The ways in which a character can be named.
enum class TEcmc {
    ENTITY_NAME = 0,   ///< "eacute"; case counts.
    CODE = 1,          ///< The character's Unicode number; never 0.
    ANSI_TEXT = 2,     ///< Its spelling in Windows-1252.
    ASCII_TEXT = 3,    ///< Its spelling in ASCII, of at most 9 characters.
    DATABASE_CHAR = 5, ///< Its place in the style sheet's type faces.
};

enum class eMAP_TYPE { TEXT_TO_NUMBER = 1, NUMBER_TO_NUMBER = 2, NUMBER_TO_TEXT = 3 };

/// A view of the built-in character table, from one way of naming characters to another.
///
/// Database characters below 256 are those of Windows-1252, so every printable byte, tab, CR and
/// LF has a code. Greek letters and mathematical signs lie at 256 plus their place in a symbol
/// font.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZCharMap {
public:
    ZCharMap(TEcmc _eSource, TEcmc _eTarget, eMAP_TYPE _eType);
    ZCharMap(const ZCharMap&) = default;
    ZCharMap& operator=(const ZCharMap&);

    /// Whether the map type fits the two sets. A map that is not ok finds nothing.
    [[nodiscard]] bool isOk() const;

    /// Each is false, with the output untouched, for an unknown character or another type of map.
    bool Lookup(uint16_t nSource, uint16_t& nTarget) const;
    bool Lookup(uint16_t nSource, std::string& sTarget) const;
    bool Lookup(std::string_view sSource, uint16_t& nTarget) const;

private:
    TEcmc eSource;
    TEcmc eTarget;
    eMAP_TYPE eType;
};

/// Makes character maps, and remembers why the last one could not be made.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API TcharMapCreator {
public:
    enum class TEerror { NONE, NO_SUCH_MAP };

    TcharMapCreator() = default;
    TcharMapCreator(const TcharMapCreator&) = default;
    TcharMapCreator& operator=(const TcharMapCreator&);

    [[nodiscard]] std::optional<ZCharMap> create(TEcmc eSource, TEcmc eTarget, eMAP_TYPE eType);
    [[nodiscard]] TEerror getLastError() const;

private:
    TEerror eLastError = TEerror::NONE;
};

/// Spells a text of database characters in ANSI or in ASCII.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API TcharMapTransformer {
public:
    enum class TEerror { NONE, NO_MAP, UNKNOWN_CHARACTER };

    explicit TcharMapTransformer(TEcmc _eTarget = TEcmc::ANSI_TEXT);
    TcharMapTransformer(const TcharMapTransformer&) = default;
    TcharMapTransformer& operator=(const TcharMapTransformer&);

    /// A character without a spelling becomes "?".
    [[nodiscard]] std::string transform(std::string_view sText);
    /// What went wrong in the last transformation.
    [[nodiscard]] TEerror getError() const;

private:
    [[nodiscard]] bool isMapPresent() const;

    ZCharMap sMap;
    TEerror eError = TEerror::NONE;
};
