/*
 * Checks the commands that references send to the host, which a TestFrame collects in order, and
 * how URL splits and completes addresses. An HReference wraps its address in an article command,
 * and an empty command sends nothing.
 */
#include "ArticleBase/Links/Reference.h"

#include "ArticleBase/Links/URL.h"
#include "HostLibs/Files/ZCmdLine.h"
#include "support/TestFrame.h"

#include <gtest/gtest.h>

TEST(Reference, SendsItsCommandToTheHost) {
    TestFrame sFrame;
    Reference("", 1).Execute();
    Reference("article uid=7", 1).Execute();
    HReference("web://host/a.htm?b=c", 1).Execute();
    EXPECT_EQ(sFrame.asCommands,
              (std::vector<std::string>{"article uid=7", "article url=web://host/a.htm?b=c"}));
}

TEST(Reference, AnAddressCannotAddKeysToTheCommand) {
    TestFrame sFrame;
    for (const char* pszAddress : {"a file=secret", "a\" file=\"secret", "[a", "<a\tfile=b"}) {
        HReference(pszAddress, 1).Execute();
        const ZCmdLine sCommand(sFrame.asCommands.back());
        // Read back as a command line, the whole address must be the value of url. Unquoted, the
        // first one would give url=a and a second key, file.
        EXPECT_EQ(sCommand.GetValue("url"), pszAddress);
        EXPECT_EQ(sCommand.GetEntries().size(), 2U) << pszAddress;
    }
}

// The page's file name is dropped and its directory kept. A leading slash starts again from the
// host, and ".." stays as written.
TEST(URL, CompletesRelativeAddresses) {
    const URL sPage("web://host/one/two/page.htm");
    const std::pair<const char*, const char*> asCases[] = {
        {"three/b.htm", "web://host/one/two/three/b.htm"},
        {"/b.htm", "web://host/b.htm"},
        {"../b.htm", "web://host/one/two/../b.htm"},
        {"", "web://host/one/two/"},
    };
    for (const auto& [pszRelative, pszComplete] : asCases)
        EXPECT_EQ(sPage.MakeComplete(URL(pszRelative)).GetURLString(), pszComplete);
    EXPECT_EQ(URL("web://host").MakeComplete(URL("b")).GetURLString(), "web://host/b");
}

TEST(URL, RecognisesLocalFiles) {
    const URL sFile("FILE:///pictures/moon.bmp");
    EXPECT_TRUE(sFile.IsLocalFile());
    // Three slashes leave the host empty, and the directory has no leading slash.
    EXPECT_EQ(sFile.GetHost() + "|" + sFile.GetDirectory() + "|" + sFile.GetFileName(),
              "|pictures/|moon.bmp");
    EXPECT_TRUE(URL("moon.bmp", true).IsComplete());
    EXPECT_FALSE(URL("://moon.bmp").IsComplete());
}
