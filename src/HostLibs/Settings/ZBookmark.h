#pragma once

#include "HostLibs/Files/PointerVector.h"
#include "HostLibs/Media/ZMediaDescriptor.h"
#include "Platform/Export.h"

#include <string>

/// A named command that takes the reader back to a place: AcceptArticleCommand with its command
/// shows that place again.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZBookmark {
public:
    /// The media descriptor "xxxx", and an empty name and command.
    ZBookmark();
    explicit ZBookmark(std::string _sCommand);
    ZBookmark(std::string _sName, std::string _sCommand);
    ZBookmark(const ZBookmark&);
    ZBookmark& operator=(const ZBookmark&);
    virtual ~ZBookmark();

    /// The kind of media that the command opens; "xxxx" until it is set.
    void SetMediaDescriptor(const ZMediaDescriptor& sNewDescriptor);
    [[nodiscard]] ZMediaDescriptor GetMediaDescriptor() const;
    [[nodiscard]] std::string GetMediaDescriptorString() const;

    /// What a list or a menu shows for the place: an article's title, or an outline's entry.
    void SetName(const std::string& sNewName);
    [[nodiscard]] std::string GetName() const;

    /// An article command, such as "article file=tides.htm anchor=springs".
    void SetCommand(const std::string& sNewCommand);
    [[nodiscard]] std::string GetCommand() const;

private:
    ZMediaDescriptor sDescriptor;
    std::string sName;
    std::string sCommand;
};

/// Bookmarks made with the standard new, which the list owns.
///
/// Without memory its operations throw std::bad_alloc, as a standard container does, and nothing
/// else.
class ARTICLE_API ZBookmarkList : public PointerVector<ZBookmark> {
public:
    using PointerVector::PointerVector;
    ~ZBookmarkList() override;
};
