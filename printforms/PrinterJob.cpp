#include "printforms/PrinterJob.h"

#include "platform/print/DefaultPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace printforms {

namespace {

[[noreturn]] void fail(const QString& reason = {})
{
    throw db::DbException(print::printerError(reason));
}

}  // namespace

std::unique_ptr<PrinterJob> PrinterJob::open(bool color)
{
    std::unique_ptr<QPrinter> printer = print::openDefaultPrinter();
    if (!printer)
        return nullptr;
    return onPrinter(std::move(printer), color);
}

std::unique_ptr<PrinterJob> PrinterJob::onPrinter(std::unique_ptr<QPrinter> printer, bool color)
{
    // A CUPS queue reports 1200 dpi whatever it offers; at another resolution than the pages
    // count in, the lines would come out thinner or thicker, and the fonts, sized in whole
    // device pixels, a little other than in the PDF file.
    printer->setResolution(int(PrinterPixelsPerInch));
    printer->setFullPage(true);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                       QPageLayout::Millimeter));
    printer->setColorMode(color ? QPrinter::Color : QPrinter::GrayScale);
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
            fail();
        return;
    }
    if (!painter_.begin(printer_.get()))
        fail();
    setPainter(&painter_);
}

void PrinterJob::EndDoc()
{
    setPainter(nullptr);
    if (!painter_.isActive())
        return;
    const bool finished = painter_.end();
    if (const std::optional<QString> refusal = print::spoolerRefusal(*printer_))
        fail(*refusal);
    if (!finished)
        fail();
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
