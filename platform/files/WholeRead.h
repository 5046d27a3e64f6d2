// A file read whole so that its bytes can be written elsewhere (a working copy put in place of
// the file it replaces, a template's bytes at the head of a new table). The bytes count only
// when every one of them came: a read that fails part way (the file sits on a share that can be
// lost), or that ends before the size the file reported, never becomes a short copy written in
// place of a good file.
//
//   QByteArray bytes;
//   QString reason;
//   if (!files::readWhole(path, &bytes, &reason)) ...;   // reason: the clerk's, in Romanian
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace files {

// Reads the whole of the regular file `path` into `bytes`. False with a short reason in Romanian
// without diacritics when the file cannot be opened, is no regular file (a folder, a named pipe:
// nothing waits on one), a read fails, or the bytes read are not as many as the file reported
// when it was opened.
bool readWhole(const QString& path, QByteArray* bytes, QString* reason);

// A short reason, in Romanian without diacritics, for a system error number (errno) met while
// opening or reading a file; the reasons of writing (WriteFailure.h) where they read the same.
QString readReason(int error);

// Tests: called before each read with the number of bytes read so far; a result other than 0 is
// the error number that read fails with (a share lost part way, say).
using ReadFaultHook = std::function<int(qint64 done)>;
void setReadFaultHook(ReadFaultHook hook);

}  // namespace files
