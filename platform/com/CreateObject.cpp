/*
 * Creates library objects by class identity. createInstance looks the identity up in the registry,
 * loads the library through load(), which caches one entry per path for the whole process, asks
 * the library's DllGetClassObject for a class factory, and has that factory create the object with
 * the requested interface. Every failure throws ComError with number 429. The message sink is kept
 * in g_sink: load() hands it to each newly loaded library, and setMessageSink pushes a change to
 * those already loaded.
 */
#include "CreateObject.h"

#include "ClassRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <dlfcn.h>

namespace com {
namespace {

using GetClassObjectFn = kelbrix::HRESULT (*)(const char*, const char*, void**);
using SetSinkFn = void (*)(kelbrix::MessageSink);

// The handle and the two resolved entry points; setSink stays null when the library does not
// export KelbrixSetMessageSink.
struct LoadedLibrary {
    void* handle = nullptr;
    GetClassObjectFn getClassObject = nullptr;
    SetSinkFn setSink = nullptr;
};

// Libraries stay loaded for the life of the process: objects they made may still be alive.
QMap<QString, LoadedLibrary>& loadedLibraries()
{
    static QMap<QString, LoadedLibrary> libraries;
    return libraries;
}

// The last sink set, handed to each library at its first load.
kelbrix::MessageSink g_sink = nullptr;

[[noreturn]] void fail(const QString& clsid, const QString& reason)
{
    throw ComError(kCannotCreateObject,
                   QStringLiteral("Nu se poate crea obiectul clasei %1: %2").arg(clsid, reason),
                   QStringLiteral("Tarvolin"));
}

const LoadedLibrary& load(const QString& clsid, const QString& path)
{
    auto& libraries = loadedLibraries();
    // The cache key is the path string exactly as the registry gives it.
    auto found = libraries.find(path);
    if (found != libraries.end())
        return *found;

    // A bare or relative name would be looked up on the loader's path or in the current folder.
    if (!QFileInfo(path).isAbsolute())
        fail(clsid, QStringLiteral("calea bibliotecii %1 nu este absoluta").arg(path));
    // RTLD_NOW resolves every symbol at load, so an unresolved one fails here and not at the first
    // call; RTLD_LOCAL keeps this library's symbols from being used to resolve other libraries.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        fail(clsid, QStringLiteral("biblioteca %1 nu poate fi incarcata (%2)")
                        .arg(path, QString::fromLocal8Bit(dlerror())));
    LoadedLibrary lib;
    lib.handle = handle;
    lib.getClassObject = reinterpret_cast<GetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    lib.setSink = reinterpret_cast<SetSinkFn>(dlsym(handle, "KelbrixSetMessageSink"));
    if (!lib.getClassObject) {
        // The handle is not cached yet, so it is closed here before the throw.
        dlclose(handle);
        fail(clsid, QStringLiteral("biblioteca %1 nu este un server de obiecte").arg(path));
    }
    if (lib.setSink && g_sink)
        lib.setSink(g_sink);
    return *libraries.insert(path, lib);
}

}  // namespace

ComError::ComError(long number, const QString& description, const QString& source)
    : std::runtime_error(QStringLiteral("%1 %2 %3").arg(number).arg(description, source).toStdString()),
      number_(number), description_(description), source_(source)
{
}

void* createInstance(const QString& clsid, const char* iid)
{
    const auto entry = findClass(clsid);
    if (!entry)
        fail(clsid, QStringLiteral("clasa nu este inregistrata in %1").arg(registryPath()));

    const LoadedLibrary& lib = load(clsid, entry->libraryPath);
    kelbrix::IClassFactory* factory = nullptr;
    // The identity is handed to the library as Latin-1 text.
    if (lib.getClassObject(clsid.toLatin1().constData(), kelbrix::IID_IClassFactory,
                           reinterpret_cast<void**>(&factory)) != kelbrix::S_OK
        || !factory)
        fail(clsid, QStringLiteral("biblioteca %1 nu ofera aceasta clasa").arg(entry->libraryPath));

    void* object = nullptr;
    const kelbrix::HRESULT hr = factory->CreateInstance(nullptr, iid, &object);
    // The factory is released whether or not creation succeeded; the object keeps its own
    // reference for the caller.
    factory->Release();
    if (hr != kelbrix::S_OK || !object)
        fail(clsid, QStringLiteral("obiectul nu ofera interfata %1").arg(QString::fromLatin1(iid)));
    return object;
}

Ptr<kelbrix::_clsFile> createFile()
{
    return createObject<kelbrix::_clsFile>(QString::fromLatin1(kelbrix::CLSID_clsFile), kelbrix::IID__clsFile);
}

void setMessageSink(kelbrix::MessageSink sink)
{
    g_sink = sink;
    // Libraries loaded later get the sink from load() through g_sink.
    for (const LoadedLibrary& lib : std::as_const(loadedLibraries()))
        if (lib.setSink)
            lib.setSink(sink);
}

}  // namespace com
