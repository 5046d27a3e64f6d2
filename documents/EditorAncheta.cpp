/*
 * Maps the inquiry form's controls to the Anchete table through one table of columns, each with
 * its kind and the index of its text box or list. LoadAncheta walks that table to turn a stored
 * row into form fields, and SalveazaAncheta walks it again to write them back. esteNumarAncheta
 * reads the same table to tell which boxes are numeric, so a change there affects loading, saving
 * and input filtering together. Both the load and the save touch only the application's row with
 * the lowest AnchetaID. SalveazaAncheta runs none of VerificaAncheta's checks itself.
 */
#include "EditorAncheta.h"

#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "core/routines/Val.h"
#include "platform/db/Query.h"
#include "platform/db/RecordSet.h"

#include <QLocale>

namespace documents {

namespace {

// How a column's value moves between the row and the form: Text and Numar go to txtCerere, Lista
// to cboCerere, Data to DataAncheta.
enum class Fel { Text, Numar, Lista, Data };

struct ColoanaAncheta {
    const char* nume;
    Fel fel;
    int index;  // txtCerere or cboCerere index; unused for the date
};

// The columns in the order the save writes them.
constexpr ColoanaAncheta coloane[] = {
    {"Intocmitor", Fel::Text, 18},   {"DataAncheta", Fel::Data, 0},    {"TipLocuinta", Fel::Lista, 0},
    {"RegimJuridic", Fel::Lista, 1}, {"NrCamere", Fel::Numar, 0},      {"SuprUtila", Fel::Numar, 1},
    {"Bunuri", Fel::Text, 2},        {"Igiena", Fel::Text, 3},         {"Incalzire", Fel::Lista, 2},
    {"TipLocuire", Fel::Lista, 3},   {"TipDetinere", Fel::Lista, 4},   {"Cladiri", Fel::Text, 4},
    {"Spatii", Fel::Text, 5},        {"AlteBunuri", Fel::Text, 6},     {"Teren1", Fel::Text, 7},
    {"Supr1", Fel::Numar, 10},       {"Teren2", Fel::Text, 8},         {"Supr2", Fel::Numar, 11},
    {"Teren3", Fel::Text, 9},        {"Supr3", Fel::Numar, 12},        {"StareSanatate", Fel::Text, 13},
    {"Nevoi", Fel::Text, 14},        {"Aspecte", Fel::Text, 15},       {"Propunere", Fel::Text, 16},
    {"Optiune", Fel::Lista, 5},      {"Neacordare", Fel::Text, 17},
};

// Indexed by txtCerere index, not by column order: index 0 (NrCamere) takes 2 characters, 1
// (SuprUtila) 5, and 10 to 12 (the surfaces) 7 each.
constexpr int lungimi[NumarTexteAncheta] = {2, 5, 255, 255, 50, 50, 50, 50, 50, 50, 7, 7, 7, 50, 50, 50, 50, 50, 50};

// The txtCerere index of Intocmitor and the cboCerere index of Incalzire, matching their rows in
// coloane.
constexpr int IndexIntocmitor = 18;
constexpr int IndexIncalzire = 2;

}  // namespace

int lungimeAncheta(int txtIndex)
{
    // An out-of-range index gives 0 instead of reading past the array.
    return txtIndex >= 0 && txtIndex < NumarTexteAncheta ? lungimi[txtIndex] : 0;
}

bool esteNumarAncheta(int txtIndex)
{
    // Numeric boxes are found from coloane, which makes them 0, 1, 10, 11 and 12.
    for (const ColoanaAncheta& c : coloane)
        if (c.fel == Fel::Numar && c.index == txtIndex)
            return true;
    return false;
}

int tipListaAncheta(int k)
{
    // Lists 0 to 5 map to consecutive categories starting at CategorieLocuinta; k is not
    // range-checked.
    return core::codes::Tip::CategorieLocuinta + k;
}

QList<std::pair<QVariant, QString>> listaAncheta(db::Database& baza, int k)
{
    return core::codes::RanduriCombo(baza, tipListaAncheta(k), true);
}

std::optional<CampuriAncheta> LoadAncheta(db::Database& baza, int32_t CerereID)
{
    // ORDER BY with LIMIT 1 picks the lowest AnchetaID when an application has several rows;
    // SalveazaAncheta runs the same query, so both reach that row.
    db::RecordSet rs(baza, QStringLiteral("SELECT * FROM Anchete WHERE CerereID = ? ORDER BY AnchetaID LIMIT 1"),
                     {CerereID});
    if (rs.isEmpty())
        return std::nullopt;
    rs.MoveFirst();
    CampuriAncheta campuri;
    for (const ColoanaAncheta& c : coloane) {
        const QVariant valoare = rs.value(QLatin1String(c.nume));
        switch (c.fel) {
        case Fel::Text:
            campuri.txtCerere[c.index] = valoare.isNull() ? QString() : valoare.toString();
            break;
        case Fel::Numar:
            // The shortest text that reads back to the same number, with a point.
            campuri.txtCerere[c.index] =
                valoare.isNull() ? QString() : QString::number(valoare.toDouble(), 'g', QLocale::FloatingPointShortest);
            break;
        case Fel::Lista:
            campuri.cboCerere[c.index] = valoare;
            break;
        case Fel::Data:
            // A null column gives an invalid QDate, which the save writes back as null.
            campuri.DataAncheta = valoare.toDate();
            break;
        }
    }
    // A heating of 0 shows as no choice, so the check asks for it before the next save.
    if (!campuri.cboCerere[IndexIncalzire].isNull() && campuri.cboCerere[IndexIncalzire].toInt() <= 0)
        campuri.cboCerere[IndexIncalzire] = QVariant();
    return campuri;
}

std::optional<EroareAncheta> VerificaAncheta(const CampuriAncheta& c)
{
    // Only the drawer-up's box and the first three lists are required; the lists are checked by
    // their shown text, so text that matches no entry passes here and is saved as no choice.
    if (c.txtCerere[IndexIntocmitor].trimmed().isEmpty())
        return EroareAncheta{false, IndexIntocmitor,
                             QStringLiteral("Nu puteti salva datele inainte de a introduce Intocmitorul")};
    const char* const mesaje[] = {"Nu puteti salva datele inainte de a introduce Tipul locuintei",
                                  "Nu puteti salva datele inainte de a introduce Regimul juridic",
                                  "Nu puteti salva datele inainte de a introduce Incalzire locuinta"};
    // k is both the message index and the cboCerere index used for the focus: 0 dwelling kind, 1
    // legal regime, 2 heating.
    for (int k = 0; k < 3; ++k)
        if (c.textListe[k].trimmed().isEmpty())
            return EroareAncheta{true, k, QLatin1String(mesaje[k])};
    return std::nullopt;
}

int SalveazaAncheta(db::Database& baza, int32_t CerereID, const CampuriAncheta& c)
{
    // The lookup, the new id and the write share one transaction; commit is reached only when
    // every step before it has succeeded.
    db::Transaction tranzactie(baza);
    db::RecordSet rs(baza, QStringLiteral("SELECT * FROM Anchete WHERE CerereID = ? ORDER BY AnchetaID LIMIT 1"),
                     {CerereID});
    int id = 0;
    if (rs.isEmpty()) {
        id = baza.nextId(QStringLiteral("Anchete"), QStringLiteral("AnchetaID"));
        rs.AddNew();
        rs.setValue(QStringLiteral("AnchetaID"), id);
    } else {
        rs.MoveFirst();
        id = rs.value(QStringLiteral("AnchetaID")).toInt();
        rs.Edit();
    }
    // Written in both branches, so a newly added row gets its link as well.
    rs.setValue(QStringLiteral("CerereID"), CerereID);
    for (const ColoanaAncheta& col : coloane) {
        const QString nume = QLatin1String(col.nume);
        switch (col.fel) {
        case Fel::Text:
            rs.setValue(nume, c.txtCerere[col.index].trimmed());
            break;
        case Fel::Numar:
            // The text box's leading number goes to the numeric column.
            rs.setValue(nume, core::Val(c.txtCerere[col.index]));
            break;
        case Fel::Lista:
            // A text that matches no entry of the list is no choice.
            rs.setValue(nume, c.cboCerere[col.index].isNull() ? QVariant(core::codes::NimicAles) : c.cboCerere[col.index]);
            break;
        case Fel::Data:
            // An invalid date is stored as null, the reverse of the load.
            rs.setValue(nume, c.DataAncheta.isValid() ? QVariant(c.DataAncheta) : QVariant());
            break;
        }
    }
    rs.Update();
    tranzactie.commit();
    return id;
}

}  // namespace documents
