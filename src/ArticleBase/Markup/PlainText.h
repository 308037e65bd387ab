#pragma once

// What the conversions of markup to plain text have in common.

#include <memory>
#include <string>
#include <string_view>

class HTMLParser;

/// A host's text and its length, where 0 means up to the terminating zero. Null is the empty text.
[[nodiscard]] std::string_view ViewOfMarkup(const char* pacText, size_t nLength);

/// A parser over the stored article that a command line with a "uid" names; null when there is
/// none.
[[nodiscard]] std::unique_ptr<HTMLParser> OpenStoredArticle(const std::string& sCommand);

/// Appends a run with one blank for each stretch of blanks, and with none at its start when
/// bAfterBlank is set.
void AppendCollapsingBlanks(std::string& sResult, std::string_view sRun, bool bAfterBlank);
