/*
 * Passes each failed assertion to one process-wide handler, at first WriteAssertion. The handler
 * is never null, since SetAssertionHandler puts WriteAssertion in the place of a null, so
 * ReportAssertion calls it without a check.
 */
#include "Platform/Assert.h"

#include "Platform/DebugOutput.h"

#include <string>
#include <utility>

namespace Platform {
namespace {

void WriteAssertion(const char* pszText, const char* pszFile, int nLine) {
    WriteDebugOutput(std::string(pszFile) + ":" + std::to_string(nLine) +
                     ": assertion failed: " + pszText + "\n");
}

AssertionHandler psCurrentHandler = WriteAssertion;

} // namespace

AssertionHandler SetAssertionHandler(AssertionHandler psHandler) {
    return std::exchange(psCurrentHandler, psHandler ? psHandler : WriteAssertion);
}

void ReportAssertion(const char* pszText, const char* pszFile, int nLine) {
    psCurrentHandler(pszText, pszFile, nLine);
}

} // namespace Platform
