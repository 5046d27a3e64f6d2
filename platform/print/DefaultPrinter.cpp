#include "platform/print/DefaultPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <cups/cups.h>

namespace print {

std::unique_ptr<QPrinter> openDefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setFullPage(true);
    printer->setDocName(QStringLiteral("Tarvolin"));
    return printer;
}

std::optional<QString> spoolerRefusal(const QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return std::nullopt;
    // Qt's CUPS engine submits the document as the painter ends and drops the answer; the
    // status of that last request of this thread is still in the CUPS library (one copy in
    // the process).
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return std::nullopt;
    return QString::fromUtf8(cupsLastErrorString());
}

db::DbError printerError(const QString& reason)
{
    QString description = QStringLiteral("Printer error");
    if (!reason.isEmpty())
        description += QStringLiteral(": ") + reason;
    return {482, description, QStringLiteral("Tarvolin")};
}

}  // namespace print
