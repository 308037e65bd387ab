#include "Platform/DebugOutput.h"

#include <cstdio>

void Platform::WriteDebugOutput(const std::string& sText) {
    std::fputs(sText.c_str(), stderr);
}
