// The system's default printer as a print document: A4, the whole sheet drawable, in colour or
// monochrome, at the resolution of the PDF target, no printer dialog. A document that the
// spooler refuses fails as it ends.
#pragma once

#include "printforms/PainterTarget.h"
#include "printforms/PrintJob.h"

#include <QPainter>
#include <memory>

class QPrinter;

namespace printforms {

class PrinterJob : public PainterTarget, public PrintJob {
public:
    // Nothing when the system has no default printer.
    static std::unique_ptr<PrinterJob> open(bool color);
    // The same set-up on a printer of the caller's (tests give one of a chosen resolution).
    static std::unique_ptr<PrinterJob> onPrinter(std::unique_ptr<QPrinter> printer, bool color);
    ~PrinterJob() override;

    DrawTarget& target() override { return *this; }
    void StartSheet() override;
    // Throws 482 "Printer error" when the document could not be finished or the spooler
    // refused it, with the spooler's reason.
    void EndDoc() override;
    void Abort() override;

protected:
    void clear() override {}

private:
    explicit PrinterJob(std::unique_ptr<QPrinter> printer);
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
};

}  // namespace printforms
