#pragma once

#include <memory>

/// Marks a call from the host into the library, for as long as it lives.
///
/// Whenever the library calls out (a command, a message, a message box) the host may open another
/// article or close the window, and so ask for the end of the very objects whose code is running.
/// Their windows go at once, but the objects are kept here until the outermost call returns.
class LibraryCall {
public:
    LibraryCall();
    ~LibraryCall();

    LibraryCall(const LibraryCall&) = delete;
    LibraryCall& operator=(const LibraryCall&) = delete;

    /// Objects are deleted in the order in which they were handed over.
    template <class T, class Deleter>
    static void DeleteOnReturn(std::unique_ptr<T, Deleter> psObject) {
        if (psObject)
            Keep(std::move(psObject));
    }

private:
    static void Keep(std::shared_ptr<void> psObject);
};
