#include "printforms/PrinterJob.h"

#include "platform/db/DbError.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace printforms {

std::unique_ptr<PrinterJob> PrinterJob::open(bool color)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setFullPage(true);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                       QPageLayout::Millimeter));
    printer->setColorMode(color ? QPrinter::Color : QPrinter::GrayScale);
    printer->setDocName(QStringLiteral("Tarvolin"));
    return std::unique_ptr<PrinterJob>(new PrinterJob(std::move(printer)));
}

PrinterJob::PrinterJob(std::unique_ptr<QPrinter> printer)
    : PainterTarget(Kind::Printer, printer->resolution()), printer_(std::move(printer))
{
}

PrinterJob::~PrinterJob()
{
    if (painter_.isActive())
        Abort();
}

void PrinterJob::StartSheet()
{
    if (painter_.isActive()) {
        if (!printer_->newPage())
            throw db::DbException({482, QStringLiteral("Printer error"), QStringLiteral("Tarvolin")});
        return;
    }
    if (!painter_.begin(printer_.get()))
        throw db::DbException({482, QStringLiteral("Printer error"), QStringLiteral("Tarvolin")});
    setPainter(&painter_);
}

void PrinterJob::EndDoc()
{
    setPainter(nullptr);
    if (painter_.isActive())
        painter_.end();
}

void PrinterJob::Abort()
{
    setPainter(nullptr);
    if (painter_.isActive()) {
        printer_->abort();
        painter_.end();
    }
}

}  // namespace printforms
