// Reference counting shared by the library's classes, and the count of live objects and
// factory locks that decides whether the library may be unloaded.
#pragma once

#include "kelbrix/Kelbrix.h"

#include <atomic>
#include <cstring>
#include <strings.h>

namespace kelbrix {

// Objects alive plus factory locks held.
std::atomic<long>& moduleUseCount();

inline bool sameIdentity(const char* a, const char* b)
{
    return a && b && strcasecmp(a, b) == 0;
}

// One creatable class with its one default interface `Interface` (identity `iid`).
template <class Interface>
class ComObject : public Interface {
public:
    explicit ComObject(const char* iid) : iid_(iid) { ++moduleUseCount(); }

    HRESULT QueryInterface(const char* iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (sameIdentity(iid, IID_IUnknown) || sameIdentity(iid, iid_)) {
            *object = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    unsigned long AddRef() override { return ++refs_; }
    unsigned long Release() override
    {
        const unsigned long left = --refs_;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    ~ComObject() override { --moduleUseCount(); }

private:
    const char* iid_;
    std::atomic<unsigned long> refs_{1};
};

}  // namespace kelbrix
