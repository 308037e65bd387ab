// Lays a markup file out on the tests' surface, and prints where its text went or how long it took.

#include "ArticleBase/Document/ArticleCell.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "Platform/Text.h"
#include "support/TestArticle.h"
#include "support/TestProfile.h"
#include "support/TestStyleSheet.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <span>
#include <string>

namespace {

constexpr const char* USAGE =
    "usage: article_probe [--width N] [--anchor NAME] [--stats | --pictures] FILE\n";
constexpr int EXIT_USAGE = 2;

struct Options {
    std::string sFile;
    std::string sAnchor;
    ItemSize sViewSize{640, 480};
    bool bStats = false;
    bool bPictures = false;
};

// Gives nothing for an unknown option, a second file name or a missing file name, and main then
// prints the usage.
std::optional<Options> ParseOptions(std::span<char*> apszArguments) {
    Options sOptions;
    for (size_t nIndex = 0; nIndex < apszArguments.size(); ++nIndex) {
        const std::string sArgument = apszArguments[nIndex];
        // An option that needs a value but comes last falls through to the refusal below. The
        // value itself is not examined: "--anchor --stats" looks for an anchor named "--stats".
        const bool bHasValue = nIndex + 1 < apszArguments.size();
        if (sArgument == "--stats")
            sOptions.bStats = true;
        else if (sArgument == "--pictures")
            sOptions.bPictures = true;
        else if (sArgument == "--width" && bHasValue)
            sOptions.sViewSize.cx = Saturate<uint32_t>(Platform::ParseInt(apszArguments[++nIndex]));
        else if (sArgument == "--anchor" && bHasValue)
            sOptions.sAnchor = apszArguments[++nIndex];
        else if (!sArgument.starts_with("--") && sOptions.sFile.empty())
            sOptions.sFile = sArgument;
        else
            return std::nullopt;
    }
    // Only the width can be set, and a width of 0 is refused here. The height stays 480.
    if (sOptions.sFile.empty() || sOptions.sViewSize.cx == 0)
        return std::nullopt;
    return sOptions;
}

bool IsReadable(const std::string& sPath) {
    // A folder opens like a file, and fails only at the first read.
    std::ifstream sFile(sPath);
    // An empty file passes, because reaching the end sets only eofbit, which fail() does not look
    // at.
    sFile.peek();
    return !sFile.fail();
}

ZCmdLine MakeCommand(const Options& sOptions) {
    ZCmdLine sCommand("article");
    sCommand.AddParam("file", sOptions.sFile);
    sCommand.AddParam("anchor", sOptions.sAnchor);
    return sCommand;
}

void Probe(const Options& sOptions) {
    const TestProfile sProfile;
    TestStyleSheet::Install(sProfile);

    // The clock starts after the profile and the style sheet are in place, so the times cover only
    // the article: making it, attaching it, painting and loading.
    const auto sStart = std::chrono::steady_clock::now();
    const auto GetElapsed = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sStart);
    };

    TestArticle sArticle(MakeCommand(sOptions));
    sArticle.Attach(sOptions.sViewSize);
    sArticle.GetSurface().eRecording = TestViewport::Recording::NOTHING;
    sArticle.PaintView();
    const auto sFirstScreen = GetElapsed();
    sArticle.IdleUntilLoaded();
    // Counted from the same start as the first screen, so it includes that time: 4 ms to the first
    // paint and 30 ms of idle work after it give 4 and 34.
    const auto sFull = GetElapsed();

    // The statistics win when both flags are given, since the return below comes before the
    // pictures are looked at.
    if (sOptions.bStats) {
        std::cout << std::fixed << std::setprecision(3)
                  << "first_screen_ms=" << sFirstScreen.count() << " full_ms=" << sFull.count()
                  << " lines=" << sArticle.GetRootCell()->GetLines().size() << '\n';
        return;
    }
    if (sOptions.bPictures) {
        // A picture is read in idle time after the first paint that reaches it.
        sArticle.DrawWholeArticle();
        sArticle.GetSurface().RunIdleWork();
        sArticle.GetSurface().bLogPictures = true;
    }
    // The log is connected only now, so that the drawing that brings in the pictures prints
    // nothing. Otherwise the text would come out twice.
    sArticle.GetSurface().psTextLog = &std::cout;
    sArticle.DrawWholeArticle();
}

} // namespace

int main(int nArguments, char** apszArguments) {
    const std::optional<Options> sOptions =
        ParseOptions({apszArguments + 1, apszArguments + nArguments});
    if (!sOptions) {
        std::cerr << USAGE;
        return EXIT_USAGE;
    }
    // Tested before any layout, so a bad path leaves the standard output empty and ends with
    // another code than wrong usage.
    if (!IsReadable(sOptions->sFile)) {
        std::cerr << "article_probe: cannot read " << sOptions->sFile << '\n';
        return EXIT_FAILURE;
    }
    Probe(*sOptions);
    return EXIT_SUCCESS;
}
