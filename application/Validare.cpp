/*
 * Checks the editor's data before a save, tells the clerk each problem through ui::message, and
 * reports in RezultatValidare which box to focus. VerificaControale runs the required-field,
 * uniqueness and member-composition checks in order and stops at the first blocking one.
 * VerificaSume and VerificaDePlata check amounts separately. Taken file or application numbers are
 * found by querying Familii or Cereri for a row with the same number.
 */
#include "application/Validare.h"

#include "application/BoxValue.h"
#include "platform/ui/Prompts.h"

namespace application {
namespace {

// A box holding only spaces counts as empty.
bool gol(const QString& text) { return text.trimmed().isEmpty(); }

// The first row whose number column equals the value of the box, as (identifier, found).
bool primulCuNumarul(db::Database& baza, const QString& sql, const QString& text, int* id)
{
    // A number past the range of an amount is no stored number.
    const std::optional<db::Currency> numar = citesteSuma(text);
    // Text that does not read as an amount is treated as not found, so no conflict is reported for
    // it.
    if (!numar)
        return false;
    // The number is bound as a double, and the first row returned gives the holder's id.
    const QVariant v = baza.scalar(sql, {numar->toDouble()});
    if (!v.isValid() || v.isNull())
        return false;
    *id = v.toInt();
    return true;
}

// True, once the clerk is told, when `numar` is already another record's: `sql` finds the record
// that holds it, and in mode 2 (modify) the record `id` being edited may keep its own number.
bool numarAlocatAltuia(db::Database& baza, const QString& sql, int mod, int id, const QString& numar,
                       const QString& altuia)
{
    int gasit = 0;
    if (!primulCuNumarul(baza, sql, numar, &gasit))
        return false;
    // When modifying, the record's own number is not a conflict. When adding, any match is.
    if (mod == 2 && gasit == id)
        return false;
    ui::message(QStringLiteral("Numarul ") + numar + QStringLiteral(" a fost alocat ") + altuia);
    return true;
}

}  // namespace

bool VerificaNrDosar(db::Database& baza, int mod, int familieId, const QString& nrDosar)
{
    return numarAlocatAltuia(baza, QStringLiteral("SELECT FamilieID FROM Familii WHERE NrDosar = ?"), mod,
                             familieId, nrDosar, QStringLiteral("altui dosar"));
}

bool VerificaNrCerere(db::Database& baza, int mod, int cerereId, const QString& nrCerere)
{
    return numarAlocatAltuia(baza, QStringLiteral("SELECT CerereID FROM Cereri WHERE NrCerere = ?"), mod,
                             cerereId, nrCerere, QStringLiteral("altei cereri"));
}

QString mesajValoareNegativa(const QString& eticheta)
{
    return QStringLiteral("Valoarea din \"%1\" nu poate fi negativa. Corectati!").arg(eticheta);
}

RezultatValidare VerificaSume(std::initializer_list<CasetaSuma> casete)
{
    RezultatValidare r;
    for (const CasetaSuma& c : casete) {
        const std::optional<db::Currency> suma = citesteSuma(c.text);
        // Stops at the first box, in the order given, that is too large or negative, so the clerk
        // sees one message at a time.
        if (!suma || *suma < db::Currency()) {
            ui::message(suma ? mesajValoareNegativa(c.eticheta) : mesajSumaPreaMare());
            r.focus = c.camp;
            return r;
        }
    }
    r.ok = true;
    return r;
}

RezultatValidare VerificaDePlata(const QString& dePlata, db::Currency maxim)
{
    RezultatValidare r;
    const db::Currency suma = valoareSuma(dePlata);
    // An amount above the maximum asks Yes/No, and only Yes lets the save go on. An amount equal
    // to the maximum passes without a question.
    if (suma > maxim
        && ui::message(QStringLiteral("Suma de plata (%1 lei) este mai mare decat cuantumul ajutorului (%2 lei). "
                                      "Salvati totusi?")
                           .arg(textSuma(suma), textSuma(maxim)),
                       ui::Buttons::YesNo) != ui::Answer::Yes) {
        r.focus = CampValidare::DePlata;
        return r;
    }
    r.ok = true;
    return r;
}

RezultatValidare VerificaControale(db::Database& baza, const FormularValidare& f, const core::ListaMembri& membri)
{
    RezultatValidare r;
    // Shows the message, sets the focus, and returns a copy of `r` with ok still false.
    auto esec = [&r](const QString& mesaj, CampValidare camp) {
        ui::message(mesaj);
        r.focus = camp;
        return r;
    };

    try {
        if (f.mod == 2) {
            // When modifying, the record must still exist. Zero rows closes the editor instead of
            // only blocking the save, while more than one row only warns and the checks go on.
            const int n = baza.scalar(QStringLiteral("SELECT COUNT(*) FROM Cereri WHERE CerereID = ?"), {f.cerereId}).toInt();
            if (n == 0) {
                ui::message(QStringLiteral("Aceasta cerere a fost stearsa de alt utilizator. Modificarile dvs. nu pot avea "
                                           "loc. Aceasta fereastra se va inchide!"));
                r.inchideEditorul = true;
                return r;
            }
            if (n > 1)
                ui::message(QStringLiteral("ID multiplu in Verifica Controale"));
        }
        if (gol(f.nrDosar))
            return esec(QStringLiteral("Nu puteti salva datele inainte de a introduce Numarul Dosarului"),
                        CampValidare::NrDosar);
        if (gol(f.nrCerere))
            return esec(QStringLiteral("Nu puteti salva datele inainte de a introduce Numarul Cererii"),
                        CampValidare::NrCerere);
        // A taken number is reported and sets the focus but does not stop the checks. If every
        // later check passes, r.ok is still set true with that focus.
        if (VerificaNrDosar(baza, f.mod, f.familieId, f.nrDosar))
            r.focus = CampValidare::NrDosar;
        if (VerificaNrCerere(baza, f.mod, f.cerereId, f.nrCerere))
            r.focus = CampValidare::NrCerere;
        if (!f.areDataCerere)
            return esec(QStringLiteral("Nu puteti salva datele inainte de a Data cererea"), CampValidare::DataCerere);
        if (gol(f.localitate))
            return esec(QStringLiteral("Nu puteti salva datele inainte de a introduce Localitatea"),
                        CampValidare::Localitate);
        if (gol(f.judet))
            return esec(QStringLiteral("Nu puteti salva datele inainte de a introduce Judetul"), CampValidare::Judet);
        if (!f.areReprLegal)
            return esec(QStringLiteral("Selectati din lista: Reprezentant legal!"), CampValidare::ReprLegal);
        if (!f.areModPlata)
            return esec(QStringLiteral("Selectati din lista: Modalitati de plata!"), CampValidare::ModPlata);
        if (!f.areStare)
            return esec(QStringLiteral("Statut incorect. Selectati din lista un statut corect"), CampValidare::Stare);
        if (!f.areDataStare)
            return esec(QStringLiteral("Nu puteti salva datele inainte de a scrie Data Aprobarii/Repunerii/etc"),
                        CampValidare::DataStare);
        if (f.randuriLista < 1)
            return esec(QStringLiteral("Este obligatorie adaugarea titularului cererii"), CampValidare::AdaugaMembru);

        // Counts members by relation code. Index 0 stays unused, and codes outside 1..5 are not
        // counted.
        int rudenie[6] = {};
        for (const auto& m : membri)
            if (m.RudenieID >= 1 && m.RudenieID <= 5)
                ++rudenie[m.RudenieID];
        if (rudenie[1] != 1)
            return esec(QStringLiteral("Cererea trebuie sa aiba exact un titular. Corectati"), CampValidare::ListaMembri);
        if (rudenie[2] >= 2)
            return esec(QStringLiteral("Cererea nu poate sa aiba mai mult de un sot/sotie. Corectati"),
                        CampValidare::ListaMembri);
        // Every row must carry a code from 1 to 5. Four rows with one holder, one spouse and two
        // code-3 members sum to 1+1+2+0+0 = 4, while a member with code 0 or 6 makes the sum fall
        // short.
        if (f.randuriLista != 1 + rudenie[2] + rudenie[3] + rudenie[4] + rudenie[5])
            return esec(QStringLiteral("Exceptie Calderix: Nr de persoane din matrice nu corespunde cu numarul de "
                                       "persoane din lista"),
                        CampValidare::ListaMembri);
    } catch (const db::DbException& e) {
        // A database error during the checks is shown with its number and description, and the
        // save is blocked.
        ui::message(QStringLiteral("Err in Verifica Controale: ") + QString::number(e.number()) + u' '
                    + e.error().description);
        r.ok = false;
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace application
