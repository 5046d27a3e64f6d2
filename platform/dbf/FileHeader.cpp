#include "platform/dbf/FileHeader.h"

#include <QFile>

namespace dbf::detail {
namespace {

constexpr int kFileHeaderSize = 32;
constexpr int kDescriptorSize = 32;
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
    const QByteArray b = f.read(kFileHeaderSize);
    if (b.size() < kFileHeaderSize)
        return std::nullopt;
    const auto u = [&b](int i) { return uint32_t(uchar(b[i])); };
    FileHeader h;
    h.version = uint8_t(u(0));
    h.recordCount = u(4) | u(5) << 8 | u(6) << 16 | u(7) << 24;
    h.headerLength = int(u(8) | u(9) << 8);
    h.recordLength = int(u(10) | u(11) << 8);
    return h;
}

int expectedHeaderLength(const FileHeader& header, int fieldCount)
{
    const int length = kFileHeaderSize + kDescriptorSize * fieldCount + 1;
    return isVisualFoxPro(header.version) ? length + kVisualFoxProBacklink : length;
}

}  // namespace dbf::detail
