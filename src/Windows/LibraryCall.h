#pragma once

#include <memory>
#include <type_traits>

/// Marks a call from the host into the library, for as long as it lives.
///
/// Whenever the library calls out (a command, a message, a message box) the host may open another
/// article or close the window, and so ask for the end of the very objects whose code is running.
/// Their windows go at once, but the objects are kept here until the outermost call returns.
class LibraryCall {
public:
    /// A base of the objects that may be kept. It holds their place in the queue, so that handing
    /// one over needs no memory: the host's delete and the closing of a window cannot fail.
    class Deferrable {
    protected:
        Deferrable() = default;
        ~Deferrable() = default;

    public:
        Deferrable(const Deferrable&) = delete;
        Deferrable& operator=(const Deferrable&) = delete;

    private:
        friend class LibraryCall;

        Deferrable* psNext = nullptr;
        void (*psDelete)(Deferrable& sKept) = nullptr;
    };

    LibraryCall() noexcept;
    ~LibraryCall();

    LibraryCall(const LibraryCall&) = delete;
    LibraryCall& operator=(const LibraryCall&) = delete;

    /// Objects are deleted in the order in which they were handed over.
    template <class T, class Deleter>
    static void DeleteOnReturn(std::unique_ptr<T, Deleter> psObject) noexcept {
        static_assert(std::is_base_of_v<Deferrable, T> && std::is_empty_v<Deleter>);
        if (T* psKept = psObject.release())
            Keep(*psKept, [](Deferrable& sKept) { Deleter()(static_cast<T*>(&sKept)); });
    }

private:
    static void Keep(Deferrable& sObject, void (*psDelete)(Deferrable&)) noexcept;
};
