#include "Platform/DebugOutput.h"

#include "Platform/Win32.h"

void Platform::WriteDebugOutput(const std::string& sText) {
    OutputDebugStringA(sText.c_str());
}
