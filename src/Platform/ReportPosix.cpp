#include "Platform/Report.h"

#include <cstdio>

namespace Platform {

void ShowReport(const std::string& sMessage, const std::string& sCaption, Severity /*eSeverity*/) {
    std::fprintf(stderr, "%s: %s\n", sCaption.c_str(), sMessage.c_str());
}

} // namespace Platform
