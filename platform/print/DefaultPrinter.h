// The system's default printer, as the printed forms and the report grid print on it, and what
// the spooler made of a job. Qt hands a finished document to the spooler when the painter ends
// and does not say whether the spooler took it: a queue that refuses jobs would otherwise pass
// for a print done.
#pragma once

#include "platform/db/DbError.h"

#include <QString>
#include <memory>
#include <optional>

class QPrinter;

namespace print {

// The default printer, the whole sheet drawable, the document named "Tarvolin"; nothing when
// the system has no default printer.
std::unique_ptr<QPrinter> openDefaultPrinter();

// Called right after the painter on `printer` has ended: the spooler's reason when it refused
// the document, nothing when it took it. A printer that writes a file has no spooler.
std::optional<QString> spoolerRefusal(const QPrinter& printer);

// A print that failed, as the clerk sees it: 482 "Printer error", with the reason after it when
// there is one.
db::DbError printerError(const QString& reason = {});

}  // namespace print
