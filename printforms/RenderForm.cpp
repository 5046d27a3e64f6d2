/*
 * Prints into a PDF file every page of the form that the page table reports as built, in page
 * order, once each.
 */
#include "printforms/RenderForm.h"

#include "printforms/PdfTarget.h"
#include "printforms/PrintCommands.h"
#include "platform/db/DbError.h"

namespace printforms {

int RandeazaPdf(const FormContext& context, int tip, const QString& path, const PageTable& pages)
{
    std::vector<int> built;
    for (int i = 0; i < PageTable::NumarPagini(tip); ++i) {
        if (pages.built(tip, i))
            built.push_back(i);
    }
    PdfTarget pdf(path);
    if (!pdf.isOpen())
        throw db::DbException({75, QStringLiteral("Path/File access error: ") + path, QStringLiteral("Tarvolin")});
    TiparestePagini(pdf, pages, tip, built, context);
    return int(built.size());
}

}  // namespace printforms
