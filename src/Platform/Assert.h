#pragma once

#include "Platform/Export.h"

namespace Platform {

using AssertionHandler = void (*)(const char* pszText, const char* pszFile, int nLine);

/// Chooses what hears of failed assertions, and answers what did before. At first they go to the
/// debugger's output.
ARTICLE_API AssertionHandler SetAssertionHandler(AssertionHandler psHandler);

[[gnu::cold]] ARTICLE_API void ReportAssertion(const char* pszText, const char* pszFile, int nLine);

} // namespace Platform

/// A debug assertion reports its text, file and line, and goes on. It guards the library's own
/// invariants: no input, however bad, may trip one.
#ifdef NDEBUG
#define ART_FAIL(pszText) static_cast<void>(0)
#define ART_ASSERT(bCondition) static_cast<void>(sizeof(!(bCondition)))
#else
#define ART_FAIL(pszText) Platform::ReportAssertion(pszText, __FILE__, __LINE__)
#define ART_ASSERT(bCondition) ((bCondition) ? static_cast<void>(0) : ART_FAIL(#bCondition))
#endif
