#include "RawPrinter.h"

#include <cups/cups.h>

namespace kelbrix {
namespace {

class CupsPrinter final : public RawPrinter {
public:
    bool printRaw(const QString& docName, const QByteArray& bytes) override
    {
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
        if (!dest)
            return false;
        const QByteArray title = docName.toUtf8();
        // Creating the job is what opening the printer is here: it fails when the queue is
        // gone or refuses us.
        const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, dest->name, title.constData(), 0, nullptr);
        if (job <= 0) {
            cupsFreeDests(1, dest);
            return false;
        }
        cupsStartDocument(CUPS_HTTP_DEFAULT, dest->name, job, title.constData(), CUPS_FORMAT_RAW, 1);
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), static_cast<size_t>(bytes.size()));
        cupsFinishDocument(CUPS_HTTP_DEFAULT, dest->name);
        cupsFreeDests(1, dest);
        return true;
    }
};

}  // namespace

RawPrinter& defaultPrinter()
{
    static CupsPrinter printer;
    return printer;
}

}  // namespace kelbrix
