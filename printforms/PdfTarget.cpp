/*
 * Writes the pages to an A4 PDF through QPdfWriter. The painter begins in the constructor,
 * StartSheet adds a page from the second sheet on, and EndDoc ends the painter. Abort also deletes
 * the file. The destructor ends a still-open document.
 */
#include "printforms/PdfTarget.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>

namespace printforms {

PdfTarget::PdfTarget(const QString& path)
    : PainterTarget(Kind::Printer, Resolution), path_(path), writer_(std::make_unique<QPdfWriter>(path))
{
    writer_->setResolution(int(Resolution));
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                       QPageLayout::Millimeter));
    writer_->setCreator(QStringLiteral("Tarvolin"));
    // When begin fails, no painter is set, isOpen is false and the draws do nothing.
    if (painter_.begin(writer_.get()))
        setPainter(&painter_);
}

PdfTarget::~PdfTarget()
{
    if (painter_.isActive())
        EndDoc();
}

void PdfTarget::StartSheet()
{
    // The writer starts with one page, so the first sheet uses it.
    if (!firstSheet_ && painter_.isActive())
        writer_->newPage();
    firstSheet_ = false;
}

void PdfTarget::EndDoc()
{
    setPainter(nullptr);
    if (painter_.isActive())
        painter_.end();
}

void PdfTarget::Abort()
{
    EndDoc();
    // The painter is ended first, before the file is removed.
    QFile::remove(path_);
}

}  // namespace printforms
