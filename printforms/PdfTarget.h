// A PDF file as a print document: the same pages as on the printer, A4, the whole sheet
// drawable, at the resolution in which the pages give a printer's line widths.
#pragma once

#include "printforms/PainterTarget.h"
#include "printforms/PrintJob.h"

#include <QPainter>
#include <QPdfWriter>
#include <memory>

namespace printforms {

class PdfTarget : public PainterTarget, public PrintJob {
public:
    static constexpr double Resolution = PrinterPixelsPerInch;

    explicit PdfTarget(const QString& path);
    ~PdfTarget() override;

    // False when the file could not be opened for writing.
    bool isOpen() const { return painter_.isActive(); }

    DrawTarget& target() override { return *this; }
    void StartSheet() override;
    void EndDoc() override;
    void Abort() override;

protected:
    void clear() override {}

private:
    QString path_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    bool firstSheet_ = true;
};

}  // namespace printforms
