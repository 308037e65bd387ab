/*
 * Splits an address at its scheme, host and last slash, and joins a relative address to a complete
 * one by building the whole text and parsing it again.
 */
#include "ArticleBase/Links/URL.h"

#include "Platform/Assert.h"
#include "Platform/Text.h"

namespace {

constexpr std::string_view AFTER_SCHEME = "://";

} // namespace

URL::URL(const std::string& _sText, bool _bLocalPath) : bLocalFile(_bLocalPath) {
    if (_bLocalPath)
        sComplete = sDirectory = _sText;
    else
        Parse(_sText);
}

void URL::Parse(const std::string& sText) {
    std::string_view sPath = sText;
    if (const size_t nSchemeEnd = sPath.find(AFTER_SCHEME); nSchemeEnd != std::string_view::npos) {
        sScheme = sPath.substr(0, nSchemeEnd);
        sPath.remove_prefix(nSchemeEnd + AFTER_SCHEME.size());
        sHost = sPath.substr(0, sPath.find('/'));
        sPath.remove_prefix(std::min(sHost.size() + 1, sPath.size()));
    }

    const size_t nNameStart = sPath.rfind('/') + 1; // 0 when there is none.
    sDirectory = sPath.substr(0, nNameStart);
    sFileName = sPath.substr(nNameStart);

    if (!sScheme.empty()) {
        sComplete = sText;
        bLocalFile = Platform::StartsWithNoCase(sScheme, "file");
    }
}

URL URL::MakeComplete(const URL& sOther) const {
    ART_ASSERT(IsComplete());
    ART_ASSERT(!sOther.IsComplete());
    const std::string sBase = sOther.sDirectory.starts_with('/') ? "" : "/" + sDirectory;
    return URL(sScheme + "://" + sHost + sBase + sOther.sDirectory + sOther.sFileName);
}
