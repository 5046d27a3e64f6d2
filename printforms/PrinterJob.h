// The system's default printer as a print document: A4, the whole sheet drawable, in colour or
// monochrome, no printer dialog.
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
    ~PrinterJob() override;

    DrawTarget& target() override { return *this; }
    void StartSheet() override;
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
