// The checks the application editor runs before a save, and the warnings on file and
// application numbers that another application already uses. The checks see the form through
// a plain snapshot, so they run without a window.
#pragma once

#include "core/routines/Membru.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QString>
#include <initializer_list>
#include <utility>

namespace application {

// Where the editor puts the focus after a check.
enum class CampValidare {
    Niciunul,
    NrDosar,      // txtCerere(0)
    NrCerere,     // txtCerere(1)
    DataCerere,   // dtpData(0)
    Localitate,   // txtCerere(5)
    Judet,        // txtCerere(6)
    ReprLegal,    // cboCerere(1)
    ModPlata,     // cboCerere(2)
    Stare,        // cboCerere(4)
    DataStare,    // dtpData(1)
    AdaugaMembru, // cmdAdd
    ListaMembri,  // lvw
    DePlata,      // txtCerere(17)
    TotalVenituri, // txtCerere(12)
    NrOreLucrate, // txtCerere(18)
};

struct FormularValidare {
    int mod = 1;              // 1 new application, 2 stored one being modified
    int cerereId = 0;         // mode 2: the application's keys
    int familieId = 0;
    QString nrDosar;
    QString nrCerere;
    bool areDataCerere = false;
    QString localitate;
    QString judet;
    bool areReprLegal = false;  // a row of the list is chosen
    bool areModPlata = false;
    bool areStare = false;
    bool areDataStare = false;
    int randuriLista = 0;
};

struct RezultatValidare {
    bool ok = false;
    CampValidare focus = CampValidare::Niciunul;
    bool inchideEditorul = false;  // the application was deleted by another workstation
};

// Runs the checks in order and stops at the first failure, after its message.
RezultatValidare VerificaControale(db::Database& baza, const FormularValidare& formular,
                                   const core::ListaMembri& membri);

// A box whose number the save takes: its text, the field that gets the focus and the caption
// that names it to the clerk.
struct CasetaSuma {
    QString text;
    CampValidare camp;
    QString eticheta;
};

// What the clerk is told of a box whose number is below zero: no income, amount to pay or
// number of hours worked can be negative.
QString mesajValoareNegativa(const QString& eticheta);

// The boxes whose numbers the save takes as amounts, in the order the keyboard reaches them: the
// first whose number passes the range of an amount, or is below zero, is refused with its
// message, and the save stops.
RezultatValidare VerificaSume(std::initializer_list<CasetaSuma> casete);

// The amount to pay ("De plata:"), typed or kept from an earlier computation, above what the aid
// pays (`maxim`, from the save's own computation of the aid) is asked about: it may rightly hold
// an arrear, or be an older application's amount under earlier income levels. Yes goes on with
// the amount as shown; No puts the focus on the box and stops the save.
RezultatValidare VerificaDePlata(const QString& dePlata, db::Currency maxim);

// Warn when the number is used by another application; true when the warning was shown.
bool VerificaNrDosar(db::Database& baza, int mod, int familieId, const QString& nrDosar);
bool VerificaNrCerere(db::Database& baza, int mod, int cerereId, const QString& nrCerere);

}  // namespace application
