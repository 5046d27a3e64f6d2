// Where a raw print job goes: the bytes reach the printer unchanged, as one job.
#pragma once

#include <QByteArray>
#include <QString>

namespace kelbrix {

class RawPrinter {
public:
    virtual ~RawPrinter() = default;
    // False when no printer could be opened (nothing was sent). What happens after the
    // printer is open is not reported.
    virtual bool printRaw(const QString& docName, const QByteArray& bytes) = 0;
};

// The default CUPS destination.
RawPrinter& defaultPrinter();

}  // namespace kelbrix
