#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class HTMLParser;
class NamedCharTable;
class ZCmdLine;
class ZMediaDescriptor;
struct ZMediaLocation;

/// Which article is meant, and where its markup lies: in a stretch of a file, in memory, or
/// nowhere when it could not be found.
class ArticleSource {
public:
    ArticleSource();
    ArticleSource(ArticleSource&& _sOther) noexcept;
    ArticleSource& operator=(ArticleSource&& sOther) noexcept;
    ~ArticleSource();

    /// The stretch that the command's "file" names, or else the article that it locates.
    [[nodiscard]] static ArticleSource FromCommand(const ZCmdLine& sCommand);

    /// This road gives neither a title nor a location, and reads to the end of the file.
    [[nodiscard]] static ArticleSource FromUId(const std::string& sDatabase, int32_t lUId,
                                               const ZMediaDescriptor& sMedia);

    /// Copies the text. A size of 0 means up to the terminating zero.
    [[nodiscard]] static ArticleSource FromText(const char* pacText, int32_t lSize);

    /// Whether the command locates this very article in the database.
    [[nodiscard]] bool IsSameMedia(const ZCmdLine& sCommand) const;

    /// Null when there is no markup to read.
    [[nodiscard]] std::shared_ptr<HTMLParser> CreateParser(NamedCharTable& sNamedChars) const;

    /// 0 when the article has no id.
    [[nodiscard]] int32_t GetUId() const { return lUId; }
    void SetUId(int32_t lNewUId) { lUId = lNewUId; }

    [[nodiscard]] const std::string& GetTitle() const { return sTitle; }
    [[nodiscard]] ZMediaLocation* GetLocation() const { return psLocation.get(); }

private:
    [[nodiscard]] static ArticleSource FromDatabase(const ZCmdLine& sCommand);

    std::string sFileName;
    int32_t lOffset = 0;
    /// 0 means up to the end of the file.
    int32_t lSize = 0;
    std::string sText;

    int32_t lUId = 0;
    std::string sTitle;
    std::unique_ptr<ZMediaLocation> psLocation;
};
