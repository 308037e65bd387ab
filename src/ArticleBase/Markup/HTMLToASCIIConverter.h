#pragma once

#include "Platform/Export.h"

#include <string>

class HTMLParser;

/// Article markup as text laid out with CR LF breaks, list numbers and bullets, and without its
/// title. Named characters are spelled in ASCII. Every failure gives the empty string.
class ARTICLE_API HTMLToASCIIConverter {
public:
    HTMLToASCIIConverter() = default;
    HTMLToASCIIConverter(const HTMLToASCIIConverter&) = default;
    HTMLToASCIIConverter& operator=(const HTMLToASCIIConverter&);

    /// A length of 0 takes the text up to its terminating zero.
    std::string Convert(const char* pacText, unsigned long nLength);
    std::string Convert(const std::string& sMarkup);

    /// Converts the article that a command line with a "uid" names.
    std::string GetAndConvert(const std::string& sCommand);

private:
    std::string Convert(HTMLParser& sParser);
};
