#pragma once

#include "support/TestDatabase.h"
#include "support/TestFrame.h"
#include "support/TestProfile.h"

/// The host in which the fuzz targets run: a style sheet, and a database whose articles 1 and 2
/// have injected links of every kind.
class FuzzHost {
public:
    /// The process's one host, with all that the last input may have changed put back.
    static FuzzHost& Reset(bool bLowMemory = false);

    /// Makes the markup article 1.
    void SetArticle(std::string_view sMarkup) const;

    TestProfile sProfile;
    TestDatabase sDatabase;
    TestFrame sFrame;

private:
    FuzzHost();

    std::string sProfileText;
};
