/*
 * Turns a print command into the list of 0-based page indexes to print, and runs a print job over
 * such a list. The list's order is the sheet order, and any failure aborts the job before the
 * exception leaves.
 */
#include "printforms/PrintCommands.h"

#include "core/routines/Val.h"
#include "platform/db/DbError.h"

#include <cmath>

namespace printforms {

namespace {

[[noreturn]] void overflow()
{
    throw db::DbException({6, QStringLiteral("Overflow"), QStringLiteral("Tarvolin")});
}

bool inSet(ComandaTiparire comanda, int index)
{
    switch (comanda) {
    case ComandaTiparire::Impare:
        // Odd page numbers are even indexes: page 1 is index 0.
        return index % 2 == 0;
    case ComandaTiparire::Pare:
        return index % 2 == 1;
    default:
        return true;
    }
}

}  // namespace

std::vector<int> SecventaPagini(ComandaTiparire comanda, int tip, int paginaCurenta, const QString& copii)
{
    std::vector<int> sheets;
    if (comanda == ComandaTiparire::Pagina) {
        const int64_t c = core::ValIntreg(copii);
        if (c < 0 || c > 255)
            overflow();
        const int index = paginaCurenta < 0 ? 0 : paginaCurenta;
        sheets.assign(size_t(c), index);
        return sheets;
    }
    // The copy counter is a 16-bit number.
    const double c = core::Val(copii);
    // The loop below compares a whole counter with this double, so 2.5 copies print two sets and a
    // count of 0 or below prints none.
    if (c >= 32768)
        overflow();
    const int n = PageTable::NumarPagini(tip);
    for (int copy = 1; copy <= c; ++copy) {
        for (int index = 0; index < n; ++index) {
            if (inSet(comanda, index))
                sheets.push_back(index);
        }
    }
    return sheets;
}

void TiparestePagini(PrintJob& job, const PageTable& pagini, int tip, const std::vector<int>& indexuri,
                     const FormContext& context)
{
    try {
        for (const int index : indexuri) {
            job.StartSheet();
            pagini.page(tip, index)(job.target(), context);
        }
        job.EndDoc();
    } catch (...) {
        job.Abort();
        throw;
    }
}

}  // namespace printforms
