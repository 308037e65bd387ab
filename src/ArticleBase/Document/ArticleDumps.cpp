// The files that an article writes about itself for the developers of a reference work. A file that
// cannot be made is simply not written.

#include "ArticleBase/Document/ArticleCell.h"
#include "ArticleBase/Document/HTMLArticle.h"
#include "ArticleBase/Foundation/ArtAllocator.h"
#include "ArticleBase/Foundation/BufferData.h"
#include "ArticleBase/Markup/HTMLParser.h"
#include "HostLibs/Settings/ZProf.h"
#include "Platform/Process.h"

#include <fstream>

void HTMLArticle::DumpSource(const char* pszPath) {
    if (!pszPath || !psCell)
        return;

    // Everything is loaded before the parser is asked for its source, so this can take long on a
    // big article.
    psCell->LoadAllCells();
    if (GetParser()) {
        psParser->ParseAhead(0);
        psParser->DumpSource(pszPath);
    }
}

void HTMLArticle::DumpInfo(const char* pszPath, bool bShow) {
    if (!pszPath)
        return;

    std::ofstream sOut(pszPath);
    sOut << "Constructing Command: " << sBookmark.GetCommand() << '\n';
    sOut << "Article Title: " << GetTitle() << '\n';
    sOut << "Article Id: " << GetUId() << '\n';
    // Without a parser only this entry is left out; the rest of the report does not depend on it.
    if (GetParser())
        sOut << "Bytes read from article (uncompressed): " << psParser->GetSourceSize() << '\n';
    // Closing writes out what is still buffered, so the program started below finds the whole
    // text.
    sOut.close();

    if (bShow)
        Platform::StartProgram(ZProf().Get("Article", "DumpDisplayCommand", "notepad.exe"),
                               pszPath);
}

void HTMLArticle::WriteMemoryReport() {
    // The name has no folder, so the report lands in the current directory and replaces an earlier
    // one. Parser and cell are optional; the allocator and buffer figures are written in any case.
    std::ofstream sOut("AvMemoryReport.txt");
    if (GetParser())
        psParser->ReportStatistics(sOut);
    if (psCell)
        psCell->DumpLines(sOut);
    GetArtAllocator().ReportUsage(sOut);
    BufferData::ReportUsage(sOut);
}
