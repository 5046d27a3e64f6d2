// The grid commands of the report windows (preview, print all, print one page), for any window
// that shows a report grid: each gives the grid its page setup first.
#pragma once

#include "platform/grid/ReportGrid.h"
#include "platform/ui/Prompts.h"

#include <functional>

class QWidget;

namespace payments {

struct GridCommands {
    QWidget* window;
    grid::ReportGrid& grid;
    std::function<void()> pageSetup;
};

// What the print-one-page command does with a number that names no page.
enum class WrongPage {
    Tell,    // too large a number is told; any other goes to the printing, which tells it
    Ignore,  // a number below 1 or too large does nothing
};

void previewGrid(const GridCommands& c);
// Asks "Doriti sa tipariti toate paginile?" with `icon`, then prints every page.
void printGrid(const GridCommands& c, ui::Icon icon);
// Asks for the page number, then prints that page.
void printGridPage(const GridCommands& c, WrongPage wrongPage);

}  // namespace payments
