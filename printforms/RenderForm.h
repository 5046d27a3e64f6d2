// A whole printed form into a PDF file, with the same page functions as the preview and the
// printer: every page that this build has, each on its own sheet.
#pragma once

#include "printforms/FormContext.h"
#include "printforms/PageTable.h"

#include <QString>

namespace printforms {

// Returns the number of pages written. A failure of a page throws, and the file is then removed;
// a file that cannot be written throws as well.
int RandeazaPdf(const FormContext& context, int tip, const QString& path,
                const PageTable& pages = PageTable::standard());

}  // namespace printforms
