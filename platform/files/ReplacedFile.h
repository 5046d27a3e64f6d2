// A file built under a temporary name in its target's folder and renamed over the target only
// once it is complete and on its disk. Until then the file there before stays byte for byte, and
// a temporary file that is not renamed is removed, so a failure leaves nothing behind.
//
// A target that is a symbolic link (or a chain of them) is written through: the file the links
// name is the one replaced, in its own folder, and the links stay as they are.
//
//   files::ReplacedFile file(target);
//   if (!file.create(&reason)) ...;            // reserves the temporary name
//   write(file.temporaryPath());               // whatever writes files by name
//   if (!file.commit(&reason)) ...;            // flushed, given the old file's rights, renamed
//   ... file.notWritten(reason)                // the message for the clerk on any failure
//
// Every reason is the clerk's: Romanian, naming what went wrong (a full disk, a missing right).
#pragma once

#include <QByteArray>
#include <QString>

namespace files {

class ReplacedFile {
public:
    explicit ReplacedFile(const QString& target);
    ~ReplacedFile();  // removes the temporary file unless it was committed
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    // Creates an empty file under a new name beside the replaced file, ending in the target's
    // suffix (".~<name>.XXXXXX.<suffix>"), with the rights a new file gets. False with the reason.
    bool create(QString* reason);
    // Writes `bytes` as the whole content of the temporary file. False with the reason.
    bool write(const QByteArray& bytes, QString* reason);
    const QString& temporaryPath() const { return temporary_; }
    // The file that is replaced: the target itself, or the file its symbolic links name.
    const QString& replacedPath() const { return replaced_; }
    // Whether a file stood under the target's name when this object was made.
    bool replacesAFile() const { return replaces_; }

    // Flushes the temporary file to its disk, gives it the old file's group and rights and renames
    // it over the replaced file in one step. False with the reason; the old file is then as it was.
    bool commit(QString* reason);

    // The clerk's message for a failure to write the target: the file, `reason` and, when one
    // stood there, that the old file stayed as it was.
    QString notWritten(const QString& reason) const;

private:
    QString target_;
    QString replaced_;
    int linkError_ = 0;  // why the target's links could not be followed
    QString temporary_;
    bool replaces_ = false;
    bool committed_ = false;
};

}  // namespace files
