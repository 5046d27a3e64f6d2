// Creating library objects by class identity: look the identity up in the registry of class
// identities, load its library once, ask the library for the class factory and create.
#pragma once

#include "kelbrix/Kelbrix.h"
#include "platform/com/Ptr.h"

#include <QString>
#include <stdexcept>

namespace com {

// A failure to create an object. Number 429 for every creation failure, as the caller's
// message shows it: number, description, source.
class ComError : public std::runtime_error {
public:
    ComError(long number, const QString& description, const QString& source);
    long number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& source() const { return source_; }

private:
    long number_;
    QString description_;
    QString source_;
};

inline constexpr long kCannotCreateObject = 429;

// The raw creation: the object's interface `iid`, holding one reference for the caller.
// Throws ComError.
void* createInstance(const QString& clsid, const char* iid);

// Throws ComError when the class is not registered, its library cannot be loaded or the
// library refuses to create it.
template <class T>
Ptr<T> createObject(const QString& clsid, const char* iid)
{
    return Ptr<T>(static_cast<T*>(createInstance(clsid, iid)));
}

// The program binds clsFile this way everywhere. Throws ComError.
Ptr<kelbrix::_clsFile> createFile();

// Where the messages of the libraries we load go (the host's prompt service). Passed on to
// every library already loaded and to each one loaded later; nullptr restores their default.
void setMessageSink(kelbrix::MessageSink sink);

}  // namespace com
