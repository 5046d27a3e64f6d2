// The library's entry points: class factories, unloading, registration and the message sink.
// Only these C functions are exported.
#include "kelbrix/Kelbrix.h"

#include "ClsData.h"
#include "ClsFile.h"
#include "ClsPrintAscii.h"
#include "ClsSir.h"
#include "Messages.h"
#include "platform/com/ClassRegistry.h"

#include <QFileInfo>
#include <cstdio>
#include <dlfcn.h>

#define KELBRIX_EXPORT extern "C" __attribute__((visibility("default")))

namespace kelbrix {

namespace {

// The factories live as long as the library; their references do not keep it loaded,
// their locks do.
template <class Object>
class Factory final : public IClassFactory {
public:
    // Answers only for IUnknown and IClassFactory; any other identity clears the out pointer and
    // returns E_NOINTERFACE.
    HRESULT QueryInterface(const char* iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (sameIdentity(iid, IID_IUnknown) || sameIdentity(iid, IID_IClassFactory)) {
            *object = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Fixed counts: the factories are globals listed in kClasses and never deleted, so AddRef and
    // Release track nothing.
    unsigned long AddRef() override { return 2; }
    unsigned long Release() override { return 1; }

    HRESULT CreateInstance(IUnknown* outer, const char* iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // Aggregation is refused before any object is made.
        if (outer)
            return CLASS_E_NOAGGREGATION;
        auto* created = new Object;
        const HRESULT hr = created->QueryInterface(iid, object);
        created->Release();  // the caller's reference is the one QueryInterface took
        return hr;
    }
    // Locks change the shared count that DllCanUnloadNow tests, so a locked factory keeps the
    // library from being unloaded.
    HRESULT LockServer(bool lock) override
    {
        if (lock)
            ++moduleUseCount();
        else
            --moduleUseCount();
        return S_OK;
    }
};

struct ClassInfo {
    const char* clsid;
    const char* name;
    IClassFactory* factory;
};

Factory<ClsPrintAscii> g_printAsciiFactory;
Factory<ClsFile> g_fileFactory;
Factory<ClsSir> g_sirFactory;
Factory<ClsData> g_dataFactory;

// The one table that DllGetClassObject, DllRegisterServer and DllUnregisterServer walk; a class
// added here is served and registered by all three.
const ClassInfo kClasses[] = {
    {CLSID_clsPrintAscii, "clsPrintAscii", &g_printAsciiFactory},
    {CLSID_clsFile, "clsFile", &g_fileFactory},
    {CLSID_clsSir, "clsSir", &g_sirFactory},
    {CLSID_clsData, "clsData", &g_dataFactory},
};

QString ownPath()
{
    Dl_info info{};
    // dladdr on an address inside this library gives the library's own file, not the host
    // program's.
    if (dladdr(reinterpret_cast<void*>(&ownPath), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

}  // namespace
}  // namespace kelbrix

using namespace kelbrix;

KELBRIX_EXPORT HRESULT DllGetClassObject(const char* clsid, const char* iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // The first class whose identity matches gets its factory's QueryInterface; an unknown class
    // leaves *object null.
    for (const ClassInfo& c : kClasses)
        if (sameIdentity(clsid, c.clsid))
            return c.factory->QueryInterface(iid, object);
    return CLASS_E_CLASSNOTAVAILABLE;
}

KELBRIX_EXPORT HRESULT DllCanUnloadNow()
{
    // S_FALSE while any lock taken through LockServer, or other use counted here, is outstanding.
    return moduleUseCount().load() == 0 ? S_OK : S_FALSE;
}

KELBRIX_EXPORT HRESULT DllRegisterServer()
{
    const QString path = ownPath();
    if (path.isEmpty())
        return E_FAIL;
    for (const ClassInfo& c : kClasses) {
        QString error;
        // Each class is registered as "Kelbrix." plus its name, e.g. "Kelbrix.clsFile", pointing
        // at this library's path with the Apartment threading model.
        const com::ClassEntry entry{QString::fromLatin1(c.clsid), QStringLiteral("Kelbrix.") + QLatin1String(c.name),
                                    path, QStringLiteral("Apartment")};
        // The first failure stops the loop and is printed to stderr; classes registered before it
        // stay registered.
        if (!com::registerClass(entry, &error)) {
            std::fprintf(stderr, "Kelbrix: %s\n", qPrintable(error));
            return E_FAIL;
        }
    }
    return S_OK;
}

KELBRIX_EXPORT HRESULT DllUnregisterServer()
{
    for (const ClassInfo& c : kClasses) {
        QString error;
        // Likewise, unregistration stops at the first class that fails.
        if (!com::unregisterClass(QString::fromLatin1(c.clsid), &error)) {
            std::fprintf(stderr, "Kelbrix: %s\n", qPrintable(error));
            return E_FAIL;
        }
    }
    return S_OK;
}

KELBRIX_EXPORT void KelbrixSetMessageSink(MessageSink sink)
{
    kelbrix::setMessageSink(sink);
}
