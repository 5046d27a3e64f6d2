// Reading a stored application back into the editor, the mirror of ScriereCerere: the application
// with its family (one join), the goods, dwelling and income rows, and the members with their
// persons and supporting documents. Nothing here touches a widget; the editor only shows it.
#pragma once

#include "application/ApplicationState.h"
#include "application/ScriereCerere.h"
#include "platform/db/Database.h"

#include <QString>
#include <optional>
#include <vector>

namespace application {

// The application's boxes as the editor shows them.
struct CerereCitita {
    DateFormular formular;               // texts and dates of the boxes; codes below
    QString Cuantum;                     // txtCerere(14)
    QString NrMembrii;                   // txtCerere(15)
    QString Plata;                       // caption of lblCuantum
    std::optional<int> ReprLegal;        // codes of cboCerere(1), (2), (4); unset when Null
    std::optional<int> ModPlata;
    std::optional<int> Stare;
};

// Reads application `chei.CerereID` with its family and fills the housing codes, the goods, the
// dwelling entries and the incomes of `cerere`. Throws db::DbException (NoCurrentRecord when the
// application or its family row is missing) before anything is filled.
CerereCitita CitesteCerere(db::Database& baza, const CheiCerere& chei, CerereEditata& cerere);

struct MembriCititi {
    core::ListaMembri membri;            // in the order the join gives them
    // Per member (same index): the warning its personal numeric code deserves, or empty.
    std::vector<QString> avertizariCnp;
};

// The members of application `cerereId`: person and link columns, relation and occupation texts,
// the birth date read from the personal numeric code, and the documents newest first.
MembriCititi CitesteMembrii(db::Database& baza, int cerereId);

// The birth date shown for a personal numeric code ("05 Martie 78"), and the warning a faulty
// code gets: a code that is not 13 characters long shows nothing, a month outside 1..12 shows
// "GRESIT".
struct DataNasteriiCnp {
    QString dataNast;
    QString avertizare;  // empty when the code reads well
};
DataNasteriiCnp DataNasteriiDinCnp(const QString& cnp);

}  // namespace application
