/*
 * Sends one message first to the debug output, with its place in the source, and then to the
 * reader as a report.
 */
#include "HostLibs/Settings/Reporter.h"

#include "HostLibs/Settings/ToString.h"
#include "Platform/DebugOutput.h"
#include "Platform/Report.h"
#include "Platform/Text.h"

void reporter(const char* pszMessage, const char* pszCaption, ZEReporterFlag eFlag,
              const char* pszSourceFile, int nLine) {
    using Platform::Severity;
    using Platform::ViewOf;

    const std::string sMessage(ViewOf(pszMessage));
    // Gives a line such as "a.cpp:12: text", written before the report waits for the reader.
    Platform::WriteDebugOutput(std::string(ViewOf(pszSourceFile)) + ":" + ToString(nLine) + ": " +
                               sMessage + "\n");

    // A flag that is neither notice nor warning counts as a failure, even a value outside the
    // enumeration.
    const Severity eSeverity = eFlag == REPORT_NOTICE    ? Severity::NOTICE
                               : eFlag == REPORT_WARNING ? Severity::WARNING
                                                         : Severity::FAILURE;
    Platform::ShowReport(sMessage, std::string(ViewOf(pszCaption)), eSeverity);
}
