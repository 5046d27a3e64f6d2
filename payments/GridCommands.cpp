/*
 * Runs the three grid commands of a report window. Each command calls the window's pageSetup just
 * before the grid is previewed or printed, so the output follows the current page settings.
 * printGridPage reads the answer through CitestePagina and then applies WrongPage: under Tell an
 * out-of-range answer is told and a page below 1 still goes on to printReport; under Ignore both
 * are dropped without a word.
 */
#include "payments/GridCommands.h"

#include "payments/GridReport.h"
#include "platform/grid/GridPrinting.h"

namespace payments {

void previewGrid(const GridCommands& c)
{
    c.pageSetup();
    grid::showPreview(c.window, c.grid, 100);
}

void printGrid(const GridCommands& c, ui::Icon icon)
{
    if (ui::message(QStringLiteral("Doriti sa tipariti toate paginile?"), ui::Buttons::YesNo, {}, icon, c.window)
        != ui::Answer::Yes)
        return;
    c.pageSetup();
    grid::printReport(c.window, c.grid, 0);
}

void printGridPage(const GridCommands& c, WrongPage wrongPage)
{
    const PageAnswer answer = CitestePagina(
        ui::input(QStringLiteral("Introduceti nr paginii pe care doriti sa o tipariti"), QStringLiteral("?"), {}, c.window));
    if (answer.kind == PageAnswer::Nothing)
        return;
    if (answer.kind == PageAnswer::OutOfRange) {
        if (wrongPage == WrongPage::Tell)
            ui::tell(c.window, QStringLiteral("Numarul paginii nu este corect."));
        return;
    }
    if (wrongPage == WrongPage::Ignore && answer.page < 1)
        return;
    c.pageSetup();
    grid::printReport(c.window, c.grid, answer.page);  // a page beyond the report is told there
}

}  // namespace payments
