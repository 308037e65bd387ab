#pragma once

#include "Platform/Export.h"

#include <string>

/// Article markup as running text: tags are dropped, runs of blanks become one, and named
/// characters are spelled in the ANSI code page. Every failure gives the empty string.
class ARTICLE_API HTMLToANSIConverter {
public:
    HTMLToANSIConverter() = default;
    HTMLToANSIConverter(const HTMLToANSIConverter&) = default;
    HTMLToANSIConverter& operator=(const HTMLToANSIConverter&);

    /// A length of 0 takes the text up to its terminating zero.
    std::string Convert(const char* pacText, unsigned long nLength);
    std::string Convert(const std::string& sMarkup);

    /// Converts the article that a command line with a "uid" names. Reading stops once the result
    /// has nMaxLength characters; the run of text that reaches the limit is still taken whole.
    std::string GetAndConvert(const std::string& sCommand, unsigned long nMaxLength);
};
