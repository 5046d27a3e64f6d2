// Creating the library's objects by class identity through the registry, and the library's
// life as a server: factories, interfaces, unloading.
#include "KelbrixFixture.h"

#include "platform/com/ClassRegistry.h"

#include <dlfcn.h>

using namespace kelbrix_test;

namespace {

// Every test in this file gets the shared set-up: a fresh temporary folder, and the com message
// sink routed to the scripted prompts.
class ClassCreation : public KelbrixTest {};

// The library the build registered, opened a second time (the same handle com holds).
struct Library {
    // Finds the library the registry names for the file class and opens it with RTLD_NOLOAD. That
    // flag only returns a handle when the library is already in the process, so a test must create
    // an object first or handle stays null.
    Library()
    {
        const auto entry = com::findClass(QString::fromLatin1(kelbrix::CLSID_clsFile));
        if (entry)
            handle = dlopen(QFile::encodeName(entry->libraryPath).constData(), RTLD_NOW | RTLD_NOLOAD);
    }
    // A successful dlopen, even with RTLD_NOLOAD, adds one reference to the library, so closing it
    // here puts the load count back where it was.
    ~Library()
    {
        if (handle)
            dlclose(handle);
    }
    // Looks up the exported unload check by name and calls it. The tests compare its result with
    // S_OK (may unload) and S_FALSE (must stay).
    kelbrix::HRESULT canUnloadNow() const
    {
        using Fn = kelbrix::HRESULT (*)();
        return reinterpret_cast<Fn>(dlsym(handle, "DllCanUnloadNow"))();
    }
    // Calls any exported entry point that takes no arguments; the tests use it for the server
    // registration and unregistration functions.
    kelbrix::HRESULT call(const char* entryPoint) const
    {
        using Fn = kelbrix::HRESULT (*)();
        return reinterpret_cast<Fn>(dlsym(handle, entryPoint))();
    }
    // Asks DllGetClassObject for the class factory interface of the given class. Because object
    // starts as nullptr, a call that fills nothing gives back a null factory; the caller releases
    // a factory it gets.
    kelbrix::IClassFactory* factory(const char* clsid) const
    {
        using Fn = kelbrix::HRESULT (*)(const char*, const char*, void**);
        void* object = nullptr;
        reinterpret_cast<Fn>(dlsym(handle, "DllGetClassObject"))(clsid, kelbrix::IID_IClassFactory, &object);
        return static_cast<kelbrix::IClassFactory*>(object);
    }
    // Null until the constructor finds a registered library that is already loaded.
    void* handle = nullptr;
};

// Each of the four classes needs a registry entry with its program name, apartment threading and
// the built library file. Each must also be creatable through its own interface.
TEST_F(ClassCreation, EveryClassIsRegisteredAndCreatedByItsIdentity)
{
    struct Case {
        const char* clsid;
        const char* iid;
        const char* progId;
    };
    const Case cases[] = {
        {kelbrix::CLSID_clsPrintAscii, kelbrix::IID__clsPrintAscii, "Kelbrix.clsPrintAscii"},
        {kelbrix::CLSID_clsFile, kelbrix::IID__clsFile, "Kelbrix.clsFile"},
        {kelbrix::CLSID_clsSir, kelbrix::IID__clsSir, "Kelbrix.clsSir"},
        {kelbrix::CLSID_clsData, kelbrix::IID__clsData, "Kelbrix.clsData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progId);
        const auto entry = com::findClass(QString::fromLatin1(c.clsid).toLower());  // identities ignore case
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->progId, c.progId);
        EXPECT_EQ(entry->threadingModel, "Apartment");
        EXPECT_TRUE(entry->libraryPath.endsWith("libkelbrix.so"));
        // The helper passes the class and interface strings unchanged to com::createObject.
        auto object = create<kelbrix::IUnknown>(c.clsid, c.iid);
        ASSERT_TRUE(object);
    }
    // The one class the program uses, through its own entry.
    auto file = com::createFile();
    ASSERT_TRUE(file);
    // An absent path gives FileNotExist, which shows the object made through createFile answers
    // calls as well as being created.
    EXPECT_EQ(file->FileExist(path("absent")), kelbrix::FileNotExist);
}

// The registry variable points at a file that is never written, so the lookup finds nothing. The
// error must be 429, and its text must name both the class and the registry file that was
// searched.
TEST_F(ClassCreation, ClassNotRegisteredIsError429NamingTheClass)
{
    const QString emptyRegistry = path("classes.reg");
    EnvOverride env("TARVOLIN_CLASS_REGISTRY", QFile::encodeName(emptyRegistry));
    try {
        com::createFile();
        // FAIL returns from the test, so reaching it means creation succeeded without any
        // registration.
        FAIL() << "created without a registration";
    } catch (const com::ComError& e) {
        EXPECT_EQ(e.number(), 429);
        EXPECT_TRUE(e.description().contains(QString::fromLatin1(kelbrix::CLSID_clsFile)));
        EXPECT_TRUE(e.description().contains(emptyRegistry));
    }
}

// Three unusable libraries are tried: a path in a folder that does not exist, a file holding plain
// text instead of a shared object, and a bare file name with no folder. Each must give 429 with
// the library path in the text.
TEST_F(ClassCreation, RegistryEntryNamingAnUnusableLibraryIsError429)
{
    writeBytes(path("notalibrary.so"), "text");
    const QString libraries[] = {path("nosuch/libkelbrix.so"), path("notalibrary.so"), "libkelbrix.so"};
    EnvOverride env("TARVOLIN_CLASS_REGISTRY", QFile::encodeName(path("classes.reg")));
    for (const QString& library : libraries) {
        SCOPED_TRACE(library.toStdString());
        // Registering the same class again replaces the previous entry, so each round only tries
        // the library named in that round.
        ASSERT_TRUE(com::registerClass({QString::fromLatin1(kelbrix::CLSID_clsFile), "Kelbrix.clsFile", library, "Apartment"}));
        try {
            com::createFile();
            // ADD_FAILURE records the failure but lets the loop go on to the remaining libraries.
            ADD_FAILURE() << "created from an unusable library";
        } catch (const com::ComError& e) {
            EXPECT_EQ(e.number(), 429);
            EXPECT_TRUE(e.description().contains(library));
        }
    }
}

// The file class asked for the data class's interface must throw ComError rather than hand back an
// object under the wrong interface.
TEST_F(ClassCreation, WrongInterfaceIsRefusedWithError429)
{
    EXPECT_THROW(create<kelbrix::IUnknown>(kelbrix::CLSID_clsFile, kelbrix::IID__clsData), com::ComError);
}

// The registry path is chosen in this order. TARVOLIN_CLASS_REGISTRY is used as it stands;
// otherwise XDG_CONFIG_HOME plus tarvolin/classes.reg; otherwise HOME plus
// .config/tarvolin/classes.reg. HOME is fixed so the last case does not depend on who runs the
// test.
TEST_F(ClassCreation, RegistryFileIsFoundFromTheEnvironment)
{
    struct Case {
        std::optional<QByteArray> registry, config;
        QString expected;
    };
    const Case cases[] = {
        {"/r/classes.reg", "/cfg", "/r/classes.reg"},
        {std::nullopt, "/cfg", "/cfg/tarvolin/classes.reg"},
        {std::nullopt, std::nullopt, "/home/clerk/.config/tarvolin/classes.reg"},
    };
    EnvOverride home("HOME", QByteArray("/home/clerk"));
    for (const Case& c : cases) {
        // A nullopt value unsets the variable. Both overrides restore the earlier values at the
        // end of each round, so cases do not leak into each other.
        EnvOverride registry("TARVOLIN_CLASS_REGISTRY", c.registry);
        EnvOverride config("XDG_CONFIG_HOME", c.config);
        EXPECT_EQ(com::registryPath(), c.expected);
    }
}

TEST_F(ClassCreation, RegisteringReplacesAndUnregisteringRemovesOnlyItsClass)
{
    const QString registry = path("sub/classes.reg");
    EnvOverride env("TARVOLIN_CLASS_REGISTRY", QFile::encodeName(registry));
    ASSERT_TRUE(com::registerClass({"{AAAA}", "X.a", "/lib/one.so", "Apartment"}));  // creates file and folder
    ASSERT_TRUE(com::registerClass({"{BBBB}", "X.b", "/lib/b.so", "Apartment"}));
    // {aaaa} differs from {AAAA} only in letter case, so it replaces that entry instead of adding
    // one; the next line checks this through the library path.
    ASSERT_TRUE(com::registerClass({"{aaaa}", "X.a", "/lib/two.so", "Apartment"}));
    EXPECT_EQ(com::findClass("{AAAA}")->libraryPath, "/lib/two.so");
    ASSERT_TRUE(com::unregisterClass("{AaAa}"));
    EXPECT_FALSE(com::findClass("{AAAA}"));
    EXPECT_EQ(com::findClass("{BBBB}")->libraryPath, "/lib/b.so");
    // Removing a class that was never registered still reports success.
    EXPECT_TRUE(com::unregisterClass("{CCCC}"));
    // The file keeps only the other class's line: identity, program name, library and threading
    // model separated by tabs, ending in a newline.
    EXPECT_EQ(fileBytes(registry), QByteArray("{BBBB}\tX.b\t/lib/b.so\tApartment\n"));
}

TEST_F(ClassCreation, LibraryRegistersItsFourClassesAtItsOwnPathAndRemovesThem)
{
    // Creating an object loads the library, which the RTLD_NOLOAD open in Library needs.
    auto file = com::createFile();  // loads the library
    Library lib;
    ASSERT_TRUE(lib.handle);
    const QString libraryPath = com::findClass(QString::fromLatin1(kelbrix::CLSID_clsFile))->libraryPath;

    const QString registry = path("classes.reg");
    // A comment line and another program's entry, both of which must survive registration and
    // unregistration unchanged.
    writeBytes(registry, "# other programs\n{DDDD}\tOther.cls\t/lib/other.so\tApartment\n");
    EnvOverride env("TARVOLIN_CLASS_REGISTRY", QFile::encodeName(registry));
    ASSERT_EQ(lib.call("DllRegisterServer"), kelbrix::S_OK);
    for (const char* clsid : {kelbrix::CLSID_clsPrintAscii, kelbrix::CLSID_clsFile, kelbrix::CLSID_clsSir,
                              kelbrix::CLSID_clsData}) {
        const auto entry = com::findClass(QString::fromLatin1(clsid));
        ASSERT_TRUE(entry) << clsid;
        EXPECT_EQ(entry->libraryPath, libraryPath);
    }
    ASSERT_EQ(lib.call("DllRegisterServer"), kelbrix::S_OK);  // again: still one entry a class
    // Six lines: the comment, the other program's entry and the four classes. A second
    // registration therefore added no duplicates.
    EXPECT_EQ(fileBytes(registry).count('\n'), 6);

    ASSERT_EQ(lib.call("DllUnregisterServer"), kelbrix::S_OK);
    EXPECT_EQ(fileBytes(registry), QByteArray("# other programs\n{DDDD}\tOther.cls\t/lib/other.so\tApartment\n"));
    // With the classes gone from the registry the environment points at, creating the file object
    // fails.
    EXPECT_THROW(com::createFile(), com::ComError);
}

TEST_F(ClassCreation, LibraryMayUnloadOnlyWithoutLiveObjectsOrLocks)
{
    auto file = com::createFile();  // loads the library
    Library lib;
    ASSERT_TRUE(lib.handle);
    // The file object is still held, so the library must not unload.
    EXPECT_EQ(lib.canUnloadNow(), kelbrix::S_FALSE);
    auto data = create<kelbrix::_clsData>(kelbrix::CLSID_clsData, kelbrix::IID__clsData);
    // Releasing the file object while the data object lives keeps S_FALSE; S_OK comes only once
    // both are released.
    file.reset();
    EXPECT_EQ(lib.canUnloadNow(), kelbrix::S_FALSE);
    data.reset();
    EXPECT_EQ(lib.canUnloadNow(), kelbrix::S_OK);

    kelbrix::IClassFactory* factory = lib.factory(kelbrix::CLSID_clsSir);
    ASSERT_TRUE(factory);
    // A server lock alone blocks unloading. Holding the factory does not: the check after
    // unlocking gives S_OK while the factory is still held.
    factory->LockServer(true);
    EXPECT_EQ(lib.canUnloadNow(), kelbrix::S_FALSE);
    factory->LockServer(false);
    EXPECT_EQ(lib.canUnloadNow(), kelbrix::S_OK);
    factory->Release();
    EXPECT_EQ(lib.factory("{00000000-0000-0000-0000-000000000000}"), nullptr);
}

// Copying a com::Ptr must keep the object alive. After the original is reset, the copy still
// answers and the library still counts a live object; resetting the copy lets it unload.
TEST_F(ClassCreation, CopiesOfAReferenceKeepTheObjectAlive)
{
    auto sir = create<kelbrix::_clsSir>(kelbrix::CLSID_clsSir, kelbrix::IID__clsSir);
    // Opened after the create call, so the library is already loaded and the handle is valid.
    Library lib;
    com::Ptr<kelbrix::_clsSir> copy = sir;
    sir.reset();
    EXPECT_EQ(copy->StripTerminator("abc"), "abc");
    EXPECT_EQ(lib.canUnloadNow(), kelbrix::S_FALSE);
    copy.reset();
    EXPECT_EQ(lib.canUnloadNow(), kelbrix::S_OK);
}

}  // namespace
