#pragma once

#include "Platform/Export.h"

#include <cstddef>
#include <string>

/// Splits a text at any of a set of characters. Tokens come without the blanks around them.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZStringParser {
public:
    /// With _bKeepEmpty every delimiter parts two tokens, so "a=" gives "a" and "". Without it
    /// empty tokens are passed over, so "1, 2" split at ", " gives "1" and "2". An empty source
    /// has no token either way.
    ZStringParser(std::string _sSource, std::string _sDelimiters, bool _bKeepEmpty = false);
    ZStringParser(const ZStringParser&);
    ZStringParser& operator=(const ZStringParser&);
    ~ZStringParser();

    /// The token read last, or the first when none was read yet. Without a token: a string holding
    /// pszDefault, or null when that is null. The string lasts until the next call.
    std::string* GetCurrent(const char* pszDefault = nullptr);

    /// Moves on to the next token and gives it as GetCurrent does.
    std::string* GetNext(const char* pszDefault = nullptr);

    /// Goes back to before the first token.
    void CommonInitialize();

private:
    enum class State { BEFORE_FIRST, ON_TOKEN, AFTER_LAST };

    void Advance();

    std::string sSource;
    std::string sDelimiters;
    std::string sToken;
    size_t nNextStart = 0;
    State eState = State::BEFORE_FIRST;
    bool bKeepEmpty;
};

/// The text without the runs of cStrip at its start and its end.
[[nodiscard]] ARTICLE_API std::string StripString(const std::string& sText, char cStrip);
