/*
 * Reads back a finished zip archive, mapped into memory, and returns the first fault found as a
 * Romanian reason, or nothing when the archive is whole. zipArchiveFault finds the end record,
 * walks the central directory and hands each entry to entryFault. entryFault checks the entry's
 * local header, copies or inflates its bytes through a PartReader and compares their size and
 * CRC-32 with the directory's. For XML parts, XmlEnd keeps only the first and last 4096 bytes and
 * checks that the root element is closed.
 */
#include "platform/files/ZipCheck.h"

#include "platform/files/WriteFailure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <zlib.h>

namespace files {
namespace {

// Record signatures and fixed record lengths of the zip format. Only the stored and deflated
// methods are understood; any other method counts as damage.
constexpr quint32 EndSignature = 0x06054b50;
constexpr quint32 EntrySignature = 0x02014b50;
constexpr quint32 LocalSignature = 0x04034b50;
constexpr qint64 EndLength = 22;
constexpr qint64 EntryLength = 46;
constexpr qint64 LocalLength = 30;
constexpr quint16 Stored = 0;
constexpr quint16 Deflated = 8;

// The archive's bytes with reads that never leave them.
class Bytes {
public:
    Bytes(const uchar* data, qint64 size) : data_(data), size_(size) {}
    qint64 size() const { return size_; }
    // Written as at <= size_ - length so that a large offset cannot overflow: with size 100, at 90
    // and length 22 this is 90 <= 78, false. u16, u32 and at check nothing, so callers test has
    // first.
    bool has(qint64 at, qint64 length) const { return at >= 0 && length >= 0 && at <= size_ - length; }
    quint32 u16(qint64 at) const { return quint32(data_[at]) | quint32(data_[at + 1]) << 8; }
    quint32 u32(qint64 at) const { return u16(at) | u16(at + 2) << 16; }
    const uchar* at(qint64 at) const { return data_ + at; }

private:
    const uchar* data_;
    qint64 size_;
};

struct Entry {
    QString name;
    quint32 flags = 0;
    quint32 method = 0;
    quint32 crc = 0;
    quint32 packed = 0;
    quint32 size = 0;
    quint32 localOffset = 0;
};

// Whether an XML part reaches the end of its root element, seen from its first and last bytes
// only: a part cut short anywhere lacks that end. (Parsing the whole part would tell no more about
// a cut and takes twenty times as long as inflating it.)
class XmlEnd {
public:
    void take(const uchar* data, qint64 length)
    {
        const QByteArrayView chunk(data, length);
        // The head fills once, from the first chunks, up to Keep bytes. The tail takes only the
        // chunk's last Keep bytes and is trimmed back to Keep, so memory stays bounded for any
        // part size.
        if (head_.size() < Keep)
            head_ += chunk.first(std::min(length, Keep - head_.size()));
        tail_ += chunk.last(std::min(length, Keep));
        if (tail_.size() > Keep)
            tail_.remove(0, tail_.size() - Keep);
        total_ += length;
    }

    bool reached() const
    {
        // The root element's start: after the declaration, comments and blanks.
        qsizetype at = 0;
        for (;;) {
            while (at < head_.size() && std::isspace(uchar(head_[at])))
                ++at;
            qsizetype after = -1;
            // "<!--" is tested before "<!" because a comment may hold a '>' before its own end.
            if (head_.mid(at, 4) == "<!--")
                after = head_.indexOf("-->", at) + 3;
            else if (head_.mid(at, 2) == "<?" || head_.mid(at, 2) == "<!")
                after = head_.indexOf('>', at) + 1;
            else
                break;
            // An end that does not lie past the start stops the check, so the loop cannot stall.
            if (after <= at)
                return false;
            at = after;
        }
        if (head_.mid(at, 1) != "<")
            return false;
        qsizetype nameEnd = at + 1;
        while (nameEnd < head_.size() && !std::isspace(uchar(head_[nameEnd])) && head_[nameEnd] != '/'
               && head_[nameEnd] != '>')
            ++nameEnd;
        const QByteArray name = head_.mid(at + 1, nameEnd - at - 1);

        qsizetype lastByte = tail_.size() - 1;  // the last one that is not blank
        while (lastByte >= 0 && std::isspace(uchar(tail_[lastByte])))
            --lastByte;
        if (name.isEmpty() || lastByte < 0)
            return false;
        // A part whose head names the root "worksheet" and whose tail ends in "</worksheet>" and a
        // newline is reached.
        if (tail_.left(lastByte + 1).endsWith("</" + name + '>'))
            return true;
        // A root with no content closes itself, and nothing follows it.
        const qsizetype startEnd = head_.indexOf('>', nameEnd);
        // total_ - tail_.size() + lastByte turns a tail index into an offset in the part, which
        // compares with head indexes because the head starts at 0. For the whole part "<a/>" this
        // is 4 - 4 + 3 = 3, the '>' at 3.
        return startEnd > 0 && head_[startEnd - 1] == '/' && startEnd == total_ - tail_.size() + lastByte;
    }

private:
    static constexpr qsizetype Keep = 4096;
    QByteArray head_;
    QByteArray tail_;
    qint64 total_ = 0;
};

// What the parts inflate to: counted, checksummed and, for XML, watched for the root's end.
class PartReader {
public:
    explicit PartReader(bool xml) : xml_(xml) {}
    void take(const uchar* data, qint64 length)
    {
        crc_ = crc32(crc_, data, uInt(length));
        size_ += length;
        if (xml_)
            end_.take(data, length);
    }
    bool whole() const { return !xml_ || end_.reached(); }
    quint32 crc() const { return quint32(crc_); }
    qint64 size() const { return size_; }

private:
    bool xml_;
    // zlib's starting value, so the running checksum matches the one the directory stores.
    uLong crc_ = crc32(0, nullptr, 0);
    qint64 size_ = 0;
    XmlEnd end_;
};

bool inflatePart(const uchar* packed, quint32 length, PartReader& part)
{
    z_stream stream{};
    // Negative window bits, because zip entries hold raw deflate data with no zlib header.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(packed);
    stream.avail_in = length;
    uchar chunk[65536];
    int result = Z_OK;
    bool ok = true;
    while (ok && result != Z_STREAM_END) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            ok = false;  // damaged data, or data that ends before its stream does
        else
            part.take(chunk, qint64(sizeof chunk - stream.avail_out));
    }
    inflateEnd(&stream);
    // Bytes left after the stream's end count as damage, as does data that ends before the stream
    // does.
    return ok && stream.avail_in == 0;
}

std::optional<QString> entryFault(const Bytes& zip, const Entry& e, qint64 contentsStart)
{
    const QString damaged = QStringLiteral("partea ") + e.name + QStringLiteral(" este deteriorata");
    const qint64 local = e.localOffset;
    if (!zip.has(local, LocalLength) || zip.u32(local) != LocalSignature)
        return damaged;
    // The data starts after the local header and its own name and extra lengths, which may differ
    // from the directory's.
    const qint64 start = local + LocalLength + zip.u16(local + 26) + zip.u16(local + 28);
    // The data must end before the central directory. Bit 0 of the flags marks an encrypted entry,
    // which is refused.
    if (start > contentsStart || e.packed > contentsStart - start || (e.flags & 1) != 0)
        return damaged;
    const bool xml = e.name.endsWith(QLatin1String(".xml")) || e.name.endsWith(QLatin1String(".rels"));
    PartReader part(xml);
    bool read = false;
    if (e.method == Stored) {
        part.take(zip.at(start), e.packed);
        read = true;
    } else if (e.method == Deflated)
        read = inflatePart(zip.at(start), e.packed, part);
    if (!read || part.size() != e.size || part.crc() != e.crc)
        return damaged;
    if (!part.whole())
        return QStringLiteral("partea ") + e.name + QStringLiteral(" este incompleta");
    return std::nullopt;
}

}  // namespace

std::optional<QString> zipArchiveFault(const QString& path)
{
    // The system's error number right after the failing call: QFile's own text is English.
    const auto unreadable = [] { return QStringLiteral("fisierul scris nu poate fi citit: ") + systemReason(errno); };
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return unreadable();
    const qint64 size = file.size();
    errno = 0;
    const uchar* data = size > 0 ? file.map(0, size) : nullptr;
    if (!data)
        return size > 0 ? unreadable() : QStringLiteral("fisierul scris este gol");
    const Bytes zip(data, size);

    // The end record: the last one whose comment reaches exactly to the end of the file.
    qint64 end = -1;
    // The comment is at most 0xFFFF bytes, so the search goes back no further. A 1000-byte file
    // with no comment has its end record at 978, where 978 + 22 + 0 = 1000.
    for (qint64 at = size - EndLength; at >= 0 && at >= size - EndLength - 0xFFFF; --at)
        if (zip.u32(at) == EndSignature && at + EndLength + zip.u16(at + 20) == size) {
            end = at;
            break;
        }
    if (end < 0)
        return QStringLiteral("arhiva nu are sfarsit");
    const QString contentsDamaged = QStringLiteral("cuprinsul arhivei este deteriorat");
    const quint32 count = zip.u16(end + 10);
    const qint64 contentsSize = zip.u32(end + 12);
    const qint64 contentsStart = zip.u32(end + 16);
    // The directory must fill exactly the bytes before the end record, and an archive with no
    // entries is refused.
    if (count == 0 || contentsStart + contentsSize != end)
        return contentsDamaged;

    qint64 at = contentsStart;
    for (quint32 i = 0; i < count; ++i) {
        if (!zip.has(at, EntryLength) || zip.u32(at) != EntrySignature)
            return contentsDamaged;
        Entry e;
        e.flags = zip.u16(at + 8);
        e.method = zip.u16(at + 10);
        e.crc = zip.u32(at + 16);
        e.packed = zip.u32(at + 20);
        e.size = zip.u32(at + 24);
        const qint64 nameLength = zip.u16(at + 28);
        // Each directory entry is followed by its name, extra field and comment, whose lengths
        // give the next entry's start.
        const qint64 next = at + EntryLength + nameLength + zip.u16(at + 30) + zip.u16(at + 32);
        e.localOffset = zip.u32(at + 42);
        if (next > end)
            return contentsDamaged;
        e.name = QString::fromUtf8(reinterpret_cast<const char*>(zip.at(at + EntryLength)), nameLength);
        if (const std::optional<QString> fault = entryFault(zip, e, contentsStart))
            return fault;
        at = next;
    }
    // The listed entries must use up the whole directory, with no bytes left before the end
    // record.
    if (at != end)
        return contentsDamaged;
    return std::nullopt;
}

}  // namespace files
