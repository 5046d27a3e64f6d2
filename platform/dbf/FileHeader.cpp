#include "platform/dbf/FileHeader.h"

#include <QFile>

namespace dbf::detail {
namespace {

constexpr int kFileHeaderSize = 32;
constexpr int kDescriptorSize = 32;
constexpr int kWidthByte = 16;
constexpr char kTerminator = '\x0D';
constexpr int kVisualFoxProBacklink = 263;

bool isVisualFoxPro(uint8_t version)
{
    return version == 0x30 || version == 0x31 || version == 0x32;
}

}  // namespace

std::optional<FileHeader> readFileHeader(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray b = f.read(kFileHeaderSize);
    if (b.size() < kFileHeaderSize)
        return std::nullopt;
    const auto u = [&b](int i) { return uint32_t(uchar(b[i])); };
    FileHeader h;
    h.version = uint8_t(u(0));
    h.recordCount = u(4) | u(5) << 8 | u(6) << 16 | u(7) << 24;
    h.headerLength = int(u(8) | u(9) << 8);
    h.recordLength = int(u(10) | u(11) << 8);
    h.fileSize = f.size();
    // The length is 16 bits, so the whole header is a few kilobytes at most.
    if (h.headerLength > kFileHeaderSize)
        b.append(f.read(h.headerLength - kFileHeaderSize));
    h.bytes = b;
    return h;
}

QList<int> fieldWidths(const FileHeader& header)
{
    QList<int> widths;
    const int end = std::min<int>(header.headerLength, int(header.bytes.size()));
    for (int p = kFileHeaderSize; p + kDescriptorSize <= end && header.bytes[p] != kTerminator; p += kDescriptorSize)
        widths.append(uchar(header.bytes[p + kWidthByte]));
    return widths;
}

bool isSound(const FileHeader& header)
{
    // shapelib drops the top bit of the record count and would read another number of records.
    if (header.recordCount > uint32_t(INT32_MAX) || header.headerLength < kFileHeaderSize
        || header.bytes.size() < header.headerLength)
        return false;

    const QList<int> widths = fieldWidths(header);
    const int terminator = kFileHeaderSize + kDescriptorSize * int(widths.size());
    const int descriptorsEnd = terminator + 1 + (isVisualFoxPro(header.version) ? kVisualFoxProBacklink : 0);
    if (header.headerLength < descriptorsEnd)
        return false;
    // Several writers count NUL bytes after the terminator in the header length, and records
    // start after them; any other byte there is a header length that took in the first record.
    if (header.headerLength > descriptorsEnd && header.bytes[terminator] != kTerminator)
        return false;
    for (int i = descriptorsEnd; i < header.headerLength; ++i)
        if (header.bytes[i] != '\0')
            return false;

    // Fields that do not fill the record exactly would be read from their neighbours' bytes.
    int recordLength = 1;  // the deletion mark
    for (int w : widths)
        recordLength += w;
    if (recordLength != header.recordLength)
        return false;

    // A count lower than the records the file holds would drop rows without a word, a higher one
    // reads past the end; what follows the last record (an end-of-file mark) is shorter than one.
    const qint64 records = header.fileSize - header.headerLength;
    const qint64 counted = qint64(header.recordCount) * header.recordLength;
    return records >= counted && records - counted < header.recordLength;
}

}  // namespace dbf::detail
