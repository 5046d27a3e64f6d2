// The first bytes of a dBASE file read as the file states them, without shapelib, which masks
// the top bit of the record count, takes any header length it is given and reads as many
// records as the count says whatever the file's size.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace dbf::detail {

struct FileHeader {
    uint8_t version = 0;       // byte 0: the program that wrote the file
    uint32_t recordCount = 0;  // all 32 bits as stored
    int headerLength = 0;      // where the first record starts
    int recordLength = 0;      // deletion mark included
    qint64 fileSize = 0;
    QByteArray bytes;          // the header as stored, up to its length or the file's end
};

// Nothing when the file cannot be read or is shorter than a file header.
std::optional<FileHeader> readFileHeader(const QString& path);

// The field widths the descriptors state, up to their terminator.
QList<int> fieldWidths(const FileHeader& header);

// Whether the header agrees with itself and with the file: the header length covers the file
// header, the descriptors and their terminator (plus the back-link area of Visual FoxPro) and
// any more bytes it counts are NUL padding; the field widths add up to the record length; the
// file holds every record counted and less than one record more (an end-of-file mark).
bool isSound(const FileHeader& header);

}  // namespace dbf::detail
