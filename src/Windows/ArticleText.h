#pragma once

/// Markup in the host's memory. The library copies it.
struct ArticleText {
    const char* pszText = nullptr;
    long nSize = 0; ///< In bytes; 0 means up to the terminating zero.
};
