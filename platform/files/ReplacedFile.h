// A file built under a temporary name in its target's folder and renamed over the target only
// once it is complete and on its disk. Until then the file there before stays byte for byte, and
// a temporary file that is not renamed is removed, so a failure leaves nothing behind.
//
//   files::ReplacedFile file(target);
//   if (!file.create(&reason)) ...;            // reserves the temporary name
//   write(file.temporaryPath());               // whatever writes files by name
//   if (!file.commit(&reason)) ...;            // flushed, given the old file's rights, renamed
#pragma once

#include <QString>

namespace files {

class ReplacedFile {
public:
    explicit ReplacedFile(const QString& target);
    ~ReplacedFile();  // removes the temporary file unless it was committed
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    // Creates an empty file under a new name beside the target ending in the target's suffix
    // (".~<name>.XXXXXX.<suffix>"), with the rights a new file gets. False with the system's reason.
    bool create(QString* reason);
    const QString& temporaryPath() const { return temporary_; }
    const QString& target() const { return target_; }
    // Whether a file stood under the target's name when this object was made.
    bool replacesAFile() const { return replaces_; }

    // Flushes the temporary file to its disk, gives it the old file's rights and renames it over
    // the target in one step. False with the system's reason; the target is then as it was.
    bool commit(QString* reason);

private:
    QString target_;
    QString temporary_;
    bool replaces_ = false;
    bool committed_ = false;
};

}  // namespace files
