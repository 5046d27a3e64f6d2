// What a page function is given besides its target: the open database and the application that
// the main window has selected. The application is read anew at every use, as the pages do.
#pragma once

#include "platform/db/Database.h"

#include <QVariant>
#include <functional>

namespace printforms {

struct FormContext {
    db::Database* database = nullptr;
    // CerereID of the main window's current application (RecCereri); a null value when it stands
    // on no row.
    std::function<QVariant()> cerereId;
    // CerereID of the selected item of the main window's list (read by the dwelling page).
    std::function<QVariant()> cerereIdLista;

    // The CerereID of the current application; NoCurrentRecord when there is none.
    int CerereID() const;
    int CerereIDLista() const;
    db::Database& BazaDate() const;

    // A context on one application, for tools and tests.
    static FormContext forApplication(db::Database& database, int cerereId);
};

}  // namespace printforms
