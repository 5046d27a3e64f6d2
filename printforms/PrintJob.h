// A print document: the target that the pages are drawn on, one sheet after another. The
// preview window alone starts sheets and ends the document; the page functions only draw.
#pragma once

#include "printforms/DrawTarget.h"

namespace printforms {

class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual DrawTarget& target() = 0;
    // Before each page: the first page goes on the document's first sheet, every later one on a
    // new sheet, so that no document ends with an empty sheet.
    virtual void StartSheet() = 0;
    // Ends the document and sends it.
    virtual void EndDoc() = 0;
    // Drops a document that a failure has interrupted: nothing half printed stays open.
    virtual void Abort() = 0;
};

}  // namespace printforms
