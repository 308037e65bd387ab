#pragma once

#include <cstdint>
#include <string>
#include <utility>

/// What a link does when the reader follows it: it sends a command to the host.
class Reference {
public:
    Reference(std::string _sCommand, int32_t _nLinkType)
        : sCommand(std::move(_sCommand)), nLinkType(_nLinkType) {}
    virtual ~Reference() = default;

    /// An empty command does nothing.
    virtual void Execute() const;

    [[nodiscard]] bool IsGroupLink() const;
    [[nodiscard]] const std::string& GetLinkTargetString() const { return sCommand; }
    /// Chooses the hot-text colour, counting from 1.
    [[nodiscard]] int32_t GetLinkType() const { return nLinkType; }

private:
    std::string sCommand;
    int32_t nLinkType;
};

/// A link to an address, which the host gets as the "url" of an "article" command.
class HReference final : public Reference {
public:
    using Reference::Reference;

    void Execute() const override;
};
