// Adds a printer that writes PostScript to a file to a Wine prefix, and makes it the default.
//
//   AddPrinter NAME PPD-FILE OUTPUT-FILE

#include "Platform/Win32.h"

#include <winspool.h>

#include <cstdio>
#include <cstring>

namespace {

// Shared by the driver and the queue, so that both name the same data type. It is a writable array
// because the structures take plain char pointers.
char szDataType[] = "RAW";

bool AddDriver(char* pszName, char* pszPpdFile) {
    char szLibrary[] = "wineps.drv";
    char acNoFiles[] = "\0";
    DRIVER_INFO_3A sDriver{};
    sDriver.cVersion = 3;
    sDriver.pName = pszName;
    sDriver.pDriverPath = szLibrary;
    sDriver.pConfigFile = szLibrary;
    sDriver.pDataFile = pszPpdFile;
    sDriver.pDependentFiles = acNoFiles;
    sDriver.pDefaultDataType = szDataType;
    // The 3 must match DRIVER_INFO_3A. APD_COPY_FROM_DIRECTORY takes the files from the paths
    // given in the structure.
    return AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&sDriver),
                               APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY);
}

/// Wine's driver looks for a printer's description here, not in the driver's data file.
bool RegisterPpdFile(const char* pszName, const char* pszPpdFile) {
    // Creates the key if it is missing. The size of a REG_SZ value includes the final zero, hence
    // the + 1.
    return RegSetKeyValueA(HKEY_CURRENT_USER, R"(Software\Wine\Printing\PPD Files)", pszName,
                           REG_SZ, pszPpdFile,
                           static_cast<DWORD>(std::strlen(pszPpdFile) + 1)) == ERROR_SUCCESS;
}

bool AddQueue(char* pszName, char* pszOutputFile) {
    char szProcessor[] = "WinPrint";
    PRINTER_INFO_2A sPrinter{};
    sPrinter.pPrinterName = pszName;
    sPrinter.pDriverName = pszName;
    sPrinter.pPortName = pszOutputFile;
    sPrinter.pPrintProcessor = szProcessor;
    sPrinter.pDatatype = szDataType;
    if (HANDLE hPrinter = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&sPrinter)))
        return ClosePrinter(hPrinter);
    // A printer of this name counts as success, so the program can run again; the existing queue
    // keeps its output file.
    return GetLastError() == ERROR_PRINTER_ALREADY_EXISTS;
}

} // namespace

int main(int nCount, char** apszArguments) {
    if (nCount != 4) {
        std::fputs("usage: AddPrinter NAME PPD-FILE OUTPUT-FILE\n", stderr);
        return 2;
    }
    char* pszName = apszArguments[1];
    // The order matters: the queue refers to the driver by name, and only an existing printer can
    // become the default. The same name serves for all four steps, and the first failure stops the
    // rest.
    if (AddDriver(pszName, apszArguments[2]) && RegisterPpdFile(pszName, apszArguments[2]) &&
        AddQueue(pszName, apszArguments[3]) && SetDefaultPrinterA(pszName))
        return 0;
    std::fprintf(stderr, "cannot add the printer \"%s\": error %lu\n", pszName, GetLastError());
    return 1;
}
