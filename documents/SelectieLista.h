// What the document commands read of the main window when they run: how many applications its
// list shows, the selected one, and the issue date of the calculation sheet. The main window
// fills it at each click; the commands know no more of it.
#pragma once

#include <QDate>
#include <optional>

namespace documents {

struct SelectieLista {
    int randuri = 0;                  // rows of the application list
    std::optional<int> cerereSelectata;  // CerereID of the selected row, when one is selected
    QDate dataFisa;                   // the sheet's date picker; invalid when it holds no date
};

}  // namespace documents
