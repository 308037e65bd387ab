#pragma once

#include "HostLibs/Settings/ZKey.h"
#include "Platform/Export.h"

#include <string>
#include <vector>

/// A store of named text values in nested levels. A key is streamed first; it names the value or
/// the level that the next operation acts on.
///
///     sState << ZKey("Window") << NewLevel << ZKey("Width") << 640 << EndLevel;
///     sState >> ZKey("Window") >> GoToLevel >> ZKey("Width") >> nWidth >> EndLevel;
///
/// A value that is not stored reads as an empty text, and a text that is no number as 0.
class ARTICLE_API StateContainer {
public:
    using Manipulator = StateContainer& (*)(StateContainer&);

    /// While a batch lives, a container on a file holds its changes back; they reach the file as
    /// one atomic replacement at the End of the outermost batch. A batch that ends without End,
    /// as when an exception leaves it, undoes the changes of the outermost one, and needs no
    /// memory to do so.
    class Batch {
    public:
        explicit Batch(StateContainer& _sContainer) : sContainer(_sContainer) {
            sContainer.BeginChanges();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch() {
            if (!bEnded)
                sContainer.AbandonChanges();
        }

        /// Without memory it throws std::bad_alloc, and the changes are undone.
        void End() {
            bEnded = true;
            sContainer.EndChanges();
        }

    private:
        StateContainer& sContainer;
        bool bEnded = false;
    };

    StateContainer();
    StateContainer(const StateContainer&);
    StateContainer& operator=(const StateContainer&);

    /// Gives the names of the levels inside the current one; false when the form cannot tell.
    virtual bool ListKeyNames(std::vector<std::string>& sNames);
    virtual ~StateContainer();

    StateContainer& operator<<(const ZKey& sKey);
    StateContainer& operator<<(Manipulator pfnManipulator);
    StateContainer& operator<<(unsigned int nValue);
    StateContainer& operator<<(unsigned long lValue);
    StateContainer& operator<<(unsigned short nValue);
    StateContainer& operator<<(int nValue);
    StateContainer& operator<<(long lValue);
    StateContainer& operator<<(double fValue);
    StateContainer& operator<<(bool bValue);
    StateContainer& operator<<(const std::string& sValue);

    /// Without this form a literal would be stored as the bool true.
    StateContainer& operator<<(const char* pszValue);

    StateContainer& operator>>(const ZKey& sKey);
    StateContainer& operator>>(Manipulator pfnManipulator);
    StateContainer& operator>>(unsigned int& nValue);
    StateContainer& operator>>(unsigned long& lValue);
    StateContainer& operator>>(unsigned short& nValue);
    StateContainer& operator>>(int& nValue);
    StateContainer& operator>>(long& lValue);
    StateContainer& operator>>(double& fValue);
    StateContainer& operator>>(bool& bValue);
    StateContainer& operator>>(std::string& sValue);

protected:
    virtual void Write(const std::string& sValue) = 0;
    [[nodiscard]] virtual std::string GetValue() = 0;
    virtual void CreateLevel() = 0;
    virtual void GoToParentLevel() = 0;
    virtual void MoveToLevel() = 0;
    virtual void _RemoveLevel() = 0;

    /// The three ends of a Batch, for the forms that can hold changes back.
    virtual void BeginChanges() {}
    virtual void EndChanges() {}
    virtual void AbandonChanges() noexcept {}

    [[nodiscard]] std::string GetKeyName() const { return sCurrentKey.GetName(); }

private:
    friend ARTICLE_API StateContainer& NewLevel(StateContainer& sContainer);
    friend ARTICLE_API StateContainer& GoToLevel(StateContainer& sContainer);
    friend ARTICLE_API StateContainer& EndLevel(StateContainer& sContainer);
    friend ARTICLE_API StateContainer& RemoveLevel(StateContainer& sContainer);

    ZKey sCurrentKey;
};

/// Creates the level that the current key names, and enters it.
ARTICLE_API StateContainer& NewLevel(StateContainer& sContainer);

/// Enters the level that the current key names.
ARTICLE_API StateContainer& GoToLevel(StateContainer& sContainer);

/// Returns to the level that was current before the matching NewLevel or GoToLevel.
ARTICLE_API StateContainer& EndLevel(StateContainer& sContainer);

/// Removes the level that the current key names with all that it holds. Only the INI form does.
ARTICLE_API StateContainer& RemoveLevel(StateContainer& sContainer);
