/*
 * Writes a treasury situation file from the applications in the database and reads it back into
 * annex sheets. The constructor finds the root folder once, through the replaceable hook or
 * core::RadacinaCale, and every later export and read uses that folder. Exporta selects the
 * applications, checks the boxes and the template, and fills a TableWriter that writes the file
 * only at the end. RapAnexa2Trez reads that file into Anexa nr. 2 and stores its totals per
 * situation. RapAnexa3Trez builds Anexa 3 from the stored totals, so it reflects only the annexes
 * built before it.
 */
#include "payments/treasury/ExportTrezo.h"

#include "core/cnp/Cnp.h"
#include "core/routines/Functii.h"
#include "core/routines/SumaPreaMare.h"
#include "core/routines/Val.h"
#include "payments/DatePrimarie.h"
#include "payments/GridReport.h"
#include "payments/treasury/SablonTrezorerie.h"
#include "platform/com/CreateObject.h"
#include "platform/db/Query.h"
#include "platform/dbf/Amount.h"
#include "platform/dbf/DbfError.h"
#include "platform/dbf/Folder.h"
#include "platform/dbf/TableReader.h"
#include "platform/dbf/TableWriter.h"
#include "platform/ui/Prompts.h"


namespace payments {
namespace {

// The amount a 102 row gets per month of heating aid.
constexpr int kSumaPeLuna = 58;
// The months box is accepted from 0 to 255; 256 or a negative count stops the 102 export before
// anything is written.
constexpr int kMaxLuni = 255;

// The field names follow the order of the values each tabel.add passes: the two codes, the CNP,
// the aid code, the full name, the member count, the amount, and the payment date twice.
const QStringList kCampuriScrise = {
    QStringLiteral("CodJud"), QStringLiteral("CodFisc"), QStringLiteral("CNP"),
    QStringLiteral("codajut"), QStringLiteral("NumePren"), QStringLiteral("NrPers"),
    QStringLiteral("suma"), QStringLiteral("dtplatcrt"), QStringLiteral("data_prel"),
};

// Row 4 of Anexa nr. 2 takes one of these titles, and the names below go in column 4 of the Anexa
// 3 rows.
const QString kTitlu101 = QStringLiteral("Situatia 101  - AJUTORUL SOCIAL");
const QString kTitlu102 = QStringLiteral(
    "Situatia 102  - Ajutorul lunar pentru incalzirea locuintei cu lemne, carbuni si combustibili "
    "petrolieri, in perioada sezonultui rece ptr. familiile si persoanele singure beneficiare de "
    "ajutor social");
const QString kDenumire101 = QStringLiteral(" - Ajutorul Social");
const QString kDenumire102 = QStringLiteral(
    " - Ajutorul lunar pentru incalzirea locuintei cu lemne, carbuni si combustibili petrolieri, in "
    "perioada sezonultui rece ptr.familiile si persoanele singure beneficiare de ajutor social");

// The payment date as the annexes write it: DD-MM-YYYY.
QString textData(const QDate& data)
{
    return core::DouaCifre(int16_t(data.day())) + u'-' + core::DouaCifre(int16_t(data.month())) + u'-'
           + QString::number(data.year());
}

dbf::Decimal zecimal(db::Currency suma)
{
    // Keeps the amount's raw integer with four decimal places, the scale of the template's suma
    // field (N 16,4).
    return dbf::Decimal{suma.raw(), 4};
}

// A field of a record as the dBASE driver hands a number over: blank is 0. A number the amount
// type cannot hold stops the reading with its record and field named.
db::Currency sumaDin(const dbf::Record& r, int camp)
{
    return dbf::amount(r, camp).value_or(db::Currency());
}

// The running count of persons plus one record's count; a count past 32 bits stops the reading.
int32_t adunaPersoane(int32_t total, int64_t persoane, const dbf::Record& r, int camp)
{
    int32_t suma = 0;
    // The count is range-checked before the cast so a value past 32 bits is not cut down; the
    // addition is then checked as well.
    if (persoane < INT32_MIN || persoane > INT32_MAX || __builtin_add_overflow(total, int32_t(persoane), &suma))
        throw r.fieldError(camp, QStringLiteral("numarul de persoane depaseste cel mai mare numar pe care programul il poate tine"));
    return suma;
}

// The template and the file each export click checks with the library's file object: true
// when the file is there and readable; any other answer of the library counts as missing.
bool fisierExista(const QString& cale)
{
    try {
        return com::createFile()->FileExist(cale) == kelbrix::FileExists;
    } catch (const com::ComError& e) {
        // The library's number, description and source are shown here, and the caller then also
        // shows its own missing-file message.
        ui::message(QString::number(e.number()) + u' ' + e.description() + u' ' + e.source());
        return false;
    }
}

ExportTrezo::GasesteRadacina& gasesteRadacina()
{
    // One hook serves every ExportTrezo. It starts empty, so the constructor uses
    // core::RadacinaCale until a test sets one.
    static ExportTrezo::GasesteRadacina gaseste;
    return gaseste;
}

}  // namespace

void ExportTrezo::setGasesteRadacina(GasesteRadacina gaseste)
{
    gasesteRadacina() = std::move(gaseste);
}

ExportTrezo::ExportTrezo(db::Database& bazaDate, const QString& caleBD) : bazaDate_(bazaDate), caleBD_(caleBD)
{
    // The root folder is looked up only here, so each export and read of this object uses the
    // folder found at construction.
    if (gasesteRadacina())
        gasesteRadacina()(caleBD, radacina_, radacinaOK_);
    else
        core::RadacinaCale(caleBD, radacina_, radacinaOK_);
}

QString ExportTrezo::NumeFisier(Situatie s)
{
    // Any value other than Ajutor101 maps to the 102 file, as in CodAjutor and index.
    return s == Situatie::Ajutor101 ? QStringLiteral("Trez_101.dbf") : QStringLiteral("Trez_102.dbf");
}

QString ExportTrezo::CodAjutor(Situatie s)
{
    return s == Situatie::Ajutor101 ? QStringLiteral("101") : QStringLiteral("102");
}

RezultatExport ExportTrezo::VerificaCoduri(const CampuriExport& campuri)
{
    // The boxes are tested as typed, without trimming, so a box of blanks passes. The county code
    // is checked first, and a missing one ends the check.
    if (campuri.codJudet.isEmpty()) {
        ui::message(QStringLiteral("Introduceti codul judetului!"));
        return RezultatExport::LipsaCodJudet;
    }
    if (campuri.codFiscal.isEmpty()) {
        ui::message(QStringLiteral("Introduceti codul fiscal al primariei!"));
        return RezultatExport::LipsaCodFiscal;
    }
    return RezultatExport::Exportat;
}

RezultatExport ExportTrezo::Exporta(Situatie s, const CampuriExport& campuri)
{
    // Without a root folder there is nowhere to write the file, so this is checked before anything
    // else.
    if (!radacinaOK_) {
        ui::message(QStringLiteral("Corectati CALEA si abia apoi puteti face exportul!"));
        return RezultatExport::Oprit;
    }

    // The titular joins from the left: an application without one still gets its row, with
    // the invalid-CNP message for its empty code.
    const QString conditie = s == Situatie::Ajutor101 ? QStringLiteral("C.Stare = 2") : QStringLiteral("C.Stare <> 4");
    // Situation 101 takes only applications with Stare 2, and 102 takes every Stare but 4; in SQL
    // a NULL Stare fails both conditions. Ordering by CerereID fixes the row order in the file.
    db::Query selectie(bazaDate_,
                       QStringLiteral("SELECT C.NrCerere, C.NrMembrii, C.DePlata, M.CNP, M.Nume, M.Prenume "
                                      "FROM Cereri AS C LEFT JOIN Membrii AS M ON M.MembruID = C.MembruID1 "
                                      "WHERE ")
                           + conditie + QStringLiteral(" ORDER BY C.CerereID"));
    selectie.exec();
    // next() both tests for rows and moves onto the first one, which is why the writing loop below
    // is a do-while.
    if (!selectie.next()) {
        ui::message(QStringLiteral("Nu exista beneficiari ai legii 416"));
        return RezultatExport::Oprit;
    }
    // The codes are checked only after the database has applicants, so an empty list stops before
    // any code message.
    if (const RezultatExport r = VerificaCoduri(campuri); r != RezultatExport::Exportat)
        return r;

    const dbf::Folder folderBD(caleBD_);
    const QString sablon = folderBD.pathOf(NumeSablonTrezorerie);
    // The template is looked up in the database folder itself, while the output goes to the root
    // folder.
    if (!fisierExista(sablon)) {
        ui::message(QStringLiteral("Nu exista baza de date FoxPro pt export"));
        return RezultatExport::Oprit;
    }
    // The number of months comes last, once the template is known to be there; it is still
    // checked before anything is written.
    int luni = 0;
    if (s == Situatie::Incalzire102) {
        const int64_t citit = core::ValIntreg(campuri.nrLuni);
        // For example "5" gives 5 months. The 101 export never reads the box and keeps luni at 0.
        if (citit < 0 || citit > kMaxLuni) {
            ui::message(QStringLiteral("Numarul de luni trebuie sa fie intre 0 si 255!"));
            return RezultatExport::NrLuniGresit;
        }
        luni = int(citit);
    }

    const QString codJudet = core::Trim(campuri.codJudet);
    const QString codFiscal = core::Trim(campuri.codFiscal);
    const QString codAjutor = CodAjutor(s);
    // For 5 months this is fromUnits(290), written on every 102 row whatever the family's size;
    // 101 rows take each application's DePlata instead.
    const db::Currency sumaIncalzire = db::Currency::fromUnits(int64_t(luni) * kSumaPeLuna);
    const QString fisier = NumeFisier(s);
    int32_t cereri = 0;
    int32_t totalMembri = 0;
    db::Currency totalSuma;
    try {
        dbf::TableWriter tabel(sablon, kCampuriScrise);
        do {
            const QString cnp = selectie.text(3);
            const QString nume = selectie.text(4);
            const QString prenume = selectie.text(5);
            // An invalid CNP only warns; the row is still written with the code as stored, so the
            // user must note it and export again.
            if (!core::VerificaCNP(cnp, false))
                ui::message(QStringLiteral("Cererea ") + selectie.text(0) + QStringLiteral(": ") + nume + u' ' + prenume
                            + QStringLiteral(" are CNP-ul incorect.\nNotati datele, corectati si refaceti exportul!"));
            const int32_t membri = int32_t(selectie.integer(1));  // Null counts as 0
            const db::Currency suma = s == Situatie::Ajutor101 ? selectie.currency(2) : sumaIncalzire;
            // Both date fields get the payment date from the box. The name is surname, a blank,
            // then first names, matching the template's 101-character field.
            tabel.add({codJudet, codFiscal, cnp, codAjutor, nume + u' ' + prenume, dbf::Decimal::whole(membri),
                       zecimal(suma), campuri.data, campuri.data});
            ++cereri;
            totalMembri += membri;
            core::adunaLaTotal(totalSuma, suma);
        } while (selectie.next());
        // Nothing reaches the disk before this call; the file takes the situation's name in the
        // root folder.
        tabel.writeTo(dbf::Folder(radacina_).pathOf(fisier));
    } catch (const dbf::DbfError& e) {
        // The message names the file, the root folder and the library's text of the failure.
        ui::message(QStringLiteral("Fisierul %1 nu a fost exportat pe discul %2\n%3").arg(fisier, radacina_, e.message()));
        return RezultatExport::Oprit;
    } catch (const core::SumaPreaMare&) {
        // The total is told after the file is written: a total past the range writes no file.
        ui::message(core::mesajSumaPreaMare());
        return RezultatExport::Oprit;
    }

    // The two totals are shown only after the file is written.
    ui::message(QStringLiteral("Au fost parcurse ") + QString::number(cereri) + QStringLiteral(" cereri"));
    ui::message(QStringLiteral("Nr membrii: ") + QString::number(totalMembri) + QStringLiteral(":  Suma: ")
                + TextSuma(totalSuma));
    return RezultatExport::Exportat;
}

QString ExportTrezo::MesajFinal(Situatie s) const
{
    // The text tells the user to print the annex now shown and then build Anexa 3.
    return QStringLiteral("Fisierul ") + NumeFisier(s) + QStringLiteral(" a fost exportat pe discul ") + radacina_
           + QStringLiteral("\nUrmeaza sa il copiati pe un CD sau pe un Stick\n\n"
                            "Tipariti raportul acesta apoi dati clic pe 'Export Anexa 3' si tipariti-l!");
}

FoaieAnexa ExportTrezo::RapAnexa2Trez(Situatie s, const CampuriExport& campuri, bool* citit)
{
    // citit turns true only at the very end, so every early return leaves it false.
    if (citit)
        *citit = false;
    FoaieAnexa f;
    f.coloane = 6;
    // Rows 0 to 7 are the fixed row, the mark "Anexa nr. 2", the county, the unit, the title, the
    // date line, a blank row and the header.
    for (int i = 0; i < 8; ++i)
        f.randGol();
    f.celula(1, 5) = QStringLiteral("Anexa nr. 2");
    const DatePrimarie primarie = CitesteDatePrimarie(bazaDate_);
    // Without the town hall's data, the heading rows keep only their labels, with no codes or
    // names.
    if (!primarie.exista) {
        ui::message(MesajFaraDatePrimarie);
        f.celula(2, 1) = QStringLiteral("Judetul:");
        f.celula(3, 1) = QStringLiteral("Unitatea administrativ-teritoriala:");
    } else {
        f.celula(2, 1) = QStringLiteral("Judetul: ") + core::Trim(campuri.codJudet) + QStringLiteral(" Judetul ") + primarie.Judet;
        f.celula(3, 1) = QStringLiteral("Unitatea administrativ-teritoriala:  ") + campuri.codFiscal
                         + QStringLiteral(" CONSILIUL LOCAL AL COMUNEI ") + primarie.Localitate;
    }
    const QString data = textData(campuri.data);
    f.celula(4, 1) = s == Situatie::Ajutor101 ? kTitlu101 : kTitlu102;
    f.celula(5, 1) = QStringLiteral("cu titularii cu drepturi cu caracter social, in evidenta si platiti, sau, dupa caz, "
                                    "pentru care se vireaza sumele in data de ")
                     + data;
    f.randCap = 7;
    const QStringList cap = {QStringLiteral("Nr. Crt."), QStringLiteral("Nume si prenume titular de drept"),
                             QStringLiteral("Numar membrii familie/copii"), QStringLiteral("CNP"),
                             QStringLiteral("Plati efectuate in luna raportata (lei)")};
    for (int c = 0; c < cap.size(); ++c)
        f.celula(7, c + 1) = cap[c];

    // The file is read whole before the totals change, so a failure leaves them as they were.
    const QString fisier = NumeFisier(s);
    TotaluriSituatie t;
    QList<QStringList> randuri;
    try {
        // A missing root folder goes through the same handler as a read failure, so it also
        // returns the headings alone.
        if (!radacinaOK_)
            throw dbf::DbfError(QStringLiteral("Radacina discului bazei de date nu a fost gasita"));
        dbf::TableReader tabel(dbf::Folder(radacina_).pathOf(fisier));
        const int numePren = tabel.field(QStringLiteral("NumePren")), nrPers = tabel.field(QStringLiteral("NrPers")),
                  cnp = tabel.field(QStringLiteral("CNP")), suma = tabel.field(QStringLiteral("suma"));
        while (tabel.next()) {
            const dbf::Record& r = tabel.record();
            // The person count is read as an amount and rounded half to even, so 2.5 counts as 2
            // and 3.5 as 4.
            const int64_t pers = sumaDin(r, nrPers).roundHalfEven();
            const db::Currency platit = sumaDin(r, suma);
            t.TotalPers = adunaPersoane(t.TotalPers, pers, r, nrPers);
            dbf::addToTotal(t.TotalSuma, platit, r, suma);
            ++t.NrTitulari;
            // The leading empty string is column 0. The running titular count becomes Nr. Crt., so
            // the first row gets 1.
            randuri.append({QString(), QString::number(t.NrTitulari), QStringLiteral("    ") + r.text(numePren),
                            QString::number(pers), r.text(cnp), core::FormatSuma(platit)});
        }
    } catch (const dbf::DbfError& e) {
        ui::message(QStringLiteral("Fisierul %1 nu poate fi citit de pe discul %2\n%3")
                        .arg(fisier, radacina_.isEmpty() ? caleBD_ : radacina_, e.message()));
        return f;
    }
    // Only a complete read reaches this store, and Anexa 3 reads these totals.
    totaluri_[index(s)] = t;
    f.randuri.append(randuri);

    const QString sumaText = core::FormatSuma(t.TotalSuma);
    // The fields land in columns 1 to 5: empty, the label, the person total, empty, and the amount
    // total.
    f.adaugaRand(QStringLiteral("\ttotal cod ajutor %1, cu: \t%2\t\t%3").arg(CodAjutor(s)).arg(t.TotalPers).arg(sumaText));
    // With three rows read, the total row is 11: the eight heading rows plus three.
    f.randTotal = f.numarRanduri() - 1;
    f.adaugaRand(QString::number(t.NrTitulari) + QStringLiteral(" titulari/   Total platiti in data     -     ") + data
                 + QStringLiteral(":\t\t") + QString::number(t.TotalPers) + QStringLiteral("\t\t") + sumaText);
    for (int i = 0; i < 3; ++i)
        f.randGol();
    // Three tabs put the signature line in column 4.
    f.adaugaRand(QStringLiteral("\t\t\tOrdonator de credite,"));
    if (citit)
        *citit = true;
    return f;
}

FoaieAnexa ExportTrezo::RapAnexa3Trez(const CampuriExport& campuri) const
{
    FoaieAnexa f;
    f.coloane = 5;
    for (int i = 0; i < 5; ++i)
        f.randGol();
    const DatePrimarie primarie = CitesteDatePrimarie(bazaDate_);
    if (!primarie.exista) {
        ui::message(MesajFaraDatePrimarie);
        f.celula(1, 1) = QStringLiteral("Judetul:");
        f.celula(2, 1) = QStringLiteral("CONSILIUL LOCAL AL COMUNEI");
    } else {
        f.celula(1, 1) = core::Trim(campuri.codJudet) + QStringLiteral("     Judetul ") + primarie.Judet;
        f.celula(2, 1) = campuri.codFiscal + QStringLiteral("       CONSILIUL LOCAL AL COMUNEI ") + primarie.Localitate;
    }
    f.celula(3, 1) = QStringLiteral("Data Trezor: ") + textData(campuri.data);
    f.randCap = 4;
    const QStringList cap = {QStringLiteral("Ajutor Tip/Cod"), QStringLiteral("Nr titulari"),
                             QStringLiteral("Suma totala/ajutor (lei)"), QStringLiteral("Denumire ajutor")};
    for (int c = 0; c < cap.size(); ++c)
        f.celula(4, c + 1) = cap[c];

    // Index 0 holds situation 101 and index 1 situation 102, as set by the last RapAnexa2Trez of
    // each; both start at zero.
    const TotaluriSituatie& t101 = totaluri_[0];
    const TotaluriSituatie& t102 = totaluri_[1];
    // An aid appears only when its last annex had titulari, but the total row is always added.
    // With only 102 built, the rows are 5 and 6 and randTotal is 6.
    if (t101.NrTitulari > 0)
        f.adaugaRand(QStringLiteral("101\t%1\t%2\t").arg(t101.NrTitulari).arg(core::FormatSuma(t101.TotalSuma)) + kDenumire101);
    if (t102.NrTitulari > 0)
        f.adaugaRand(QStringLiteral("102\t%1\t%2\t").arg(t102.NrTitulari).arg(core::FormatSuma(t102.TotalSuma)) + kDenumire102);
    f.adaugaRand(QStringLiteral("Total: \t%1\t%2\t")
                     .arg(t101.NrTitulari + t102.NrTitulari)
                     .arg(core::FormatSuma(core::sumaInDomeniu(t101.TotalSuma.checkedPlus(t102.TotalSuma)))));
    f.randTotal = f.numarRanduri() - 1;
    return f;
}

}  // namespace payments
