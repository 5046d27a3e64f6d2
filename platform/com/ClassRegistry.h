// The registry of class identities: a small text file that says, for each registered class,
// which library file serves it. One line per class, fields separated by TAB:
//   identity, program identifier, library path, threading model.
// Blank lines and lines starting with '#' are kept as they are.
#pragma once

#include <QString>
#include <optional>

namespace com {

struct ClassEntry {
    QString clsid;           // "{69A3AE8C-...}"
    QString progId;          // "Kelbrix.clsFile"
    QString libraryPath;     // absolute path of the shared library
    QString threadingModel;  // "Apartment"
};

// $TARVOLIN_CLASS_REGISTRY, else $XDG_CONFIG_HOME/tarvolin/classes.reg,
// else ~/.config/tarvolin/classes.reg. Read anew on every call so tests can switch it.
QString registryPath();

// Adds the class or replaces its entry (identities compare without case). Creates the file
// and its folder when missing. False with a reason when the file cannot be written.
bool registerClass(const ClassEntry& entry, QString* error = nullptr);

// Removes the class's entry; a class that is not there is not an error.
bool unregisterClass(const QString& clsid, QString* error = nullptr);

std::optional<ClassEntry> findClass(const QString& clsid);

}  // namespace com
