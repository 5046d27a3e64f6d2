// The first bytes of a dBASE file read as the file states them, without shapelib, which masks
// the top bit of the record count and takes any header length it is given.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace dbf::detail {

struct FileHeader {
    uint8_t version = 0;       // byte 0: the program that wrote the file
    uint32_t recordCount = 0;  // all 32 bits as stored
    int headerLength = 0;      // where the first record starts
    int recordLength = 0;      // deletion mark included
};

// Nothing when the file cannot be read or is shorter than a file header.
std::optional<FileHeader> readFileHeader(const QString& path);

// The header length a file with `fieldCount` descriptors must state: the file header, the
// descriptors and their terminator, plus the back-link area that Visual FoxPro puts after them.
int expectedHeaderLength(const FileHeader& header, int fieldCount);

}  // namespace dbf::detail
