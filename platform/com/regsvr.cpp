// kelbrix-regsvr [-u] <library>: loads a library and asks it to register its classes in the
// registry of class identities (or, with -u, to remove them).
#include <cstdio>
#include <cstring>
#include <string>
#include <dlfcn.h>

namespace {

using EntryPoint = long (*)();

int usage()
{
    std::fprintf(stderr, "usage: kelbrix-regsvr [-u] <library>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    bool unregister = false;
    const char* library = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-u") == 0)
            unregister = true;
        else if (!library)
            library = argv[i];
        else
            return usage();
    }
    if (!library)
        return usage();

    // A bare name would be searched on the loader path; we mean the file named.
    void* handle = dlopen(std::strchr(library, '/') ? library : (std::string("./") + library).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "kelbrix-regsvr: %s\n", dlerror());
        return 1;
    }
    const char* name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    auto entry = reinterpret_cast<EntryPoint>(dlsym(handle, name));
    if (!entry) {
        std::fprintf(stderr, "kelbrix-regsvr: %s has no %s\n", library, name);
        return 1;
    }
    const long hr = entry();
    if (hr != 0) {
        std::fprintf(stderr, "kelbrix-regsvr: %s failed (0x%08lX)\n", name, static_cast<unsigned long>(hr));
        return 1;
    }
    std::printf("%s: %s succeeded\n", library, name);
    return 0;
}
