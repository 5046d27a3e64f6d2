// Reads a finished zip archive (a workbook) back whole before it may replace a file: the end
// record and the table of contents agree, every part inflates to its recorded size and checksum,
// and every XML part reaches the end of its root element. libxlsxwriter builds each part in a
// scratch file whose failed writes it does not notice, so a disk that fills up part-way gives a
// zip that is sound as a zip but holds a cut sheet; only reading it back tells.
#pragma once

#include <QString>
#include <optional>

namespace files {

// Nothing when the archive reads back whole, else what is wrong with it, for the clerk.
std::optional<QString> zipArchiveFault(const QString& path);

}  // namespace files
