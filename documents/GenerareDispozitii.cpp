/*
 * Checks the clerk's decision-generation inputs, writes one grant decision per eligible
 * application in a single transaction, and builds the end-of-run messages. GenerareDispozitii
 * chains these steps: VerificaGenerare turns the raw panel values into DateGenerare, the clerk
 * confirms, GenereazaDispozitii writes the rows, and the mesaj functions report the
 * RezultatGenerare it returns. Applications that already have a decision for the chosen month are
 * counted as skipped, and each skipped one takes no decision number.
 */
#include "GenerareDispozitii.h"

#include "core/codes/CodeSets.h"
#include "core/routines/Functii.h"
#include "core/startup/Globals.h"
#include "documents/AlegereTiparire.h"
#include "platform/db/Command.h"
#include "platform/db/Query.h"
#include "platform/ui/Prompts.h"

#include <QRegularExpression>
#include <QSet>
#include <vector>

namespace documents {

namespace {

// A whole number of digits only, after trimming; nothing otherwise or above `maxim`.
std::optional<qint64> numarIntreg(const QString& text, qint64 maxim)
{
    // At most 18 digits, so toLongLong cannot overflow a qint64. Signs, blanks inside, and
    // decimals all fail the match, while leading zeros pass: " 0042 " gives 42.
    static const QRegularExpression cifre(QStringLiteral("^[0-9]{1,18}$"));
    const QString curat = text.trimmed();
    if (!cifre.match(curat).hasMatch())
        return std::nullopt;
    const qint64 valoare = curat.toLongLong();
    if (valoare > maxim)
        return std::nullopt;
    return valoare;
}

// Looks up the label of the application kind in the list's rows. It gives empty text when no row's
// code equals `tip`.
QString textTipCerere(int tip)
{
    for (const auto& [cod, text] : randuriTipCerere())
        if (cod.toInt() == tip)
            return text;
    return {};
}

// The largest identifier the database layer hands out.
constexpr int IdentificatorMaxim = 32767;

struct CerereDeGenerat {
    int32_t cerereId;
    qint64 nrCerere;
    db::Currency cuantum;
};

}  // namespace

std::optional<EroareGenerare> VerificaGenerare(const ParametriGenerare& p, DateGenerare* date)
{
    DateGenerare d;
    // A null choice becomes 0, which matches neither kind, so it fails as "not chosen".
    d.tipCerere = p.tipCerere.isNull() ? 0 : p.tipCerere.toInt();
    if (d.tipCerere != core::codes::TipCerere::CuSot && d.tipCerere != core::codes::TipCerere::Monoparental)
        return EroareGenerare{CampGenerare::TipCerere, QStringLiteral("Selectati din lista tipul cererii!")};
    const std::optional<qint64> start = numarIntreg(p.start, NrDispMaxim);
    // Zero passes the digit check but is refused here. A number above NrDispMaxim already came
    // back as nothing.
    if (!start || *start < 1)
        return EroareGenerare{CampGenerare::Start,
                              QStringLiteral("Introduceti numarul primei dispozitii (un numar intreg intre 1 si %1)!")
                                  .arg(NrDispMaxim)};
    // The narrowing is lossless because the value is at most NrDispMaxim.
    d.start = int32_t(*start);
    if (!p.dataDisp.isValid())
        return EroareGenerare{CampGenerare::DataDisp, QStringLiteral("Introduceti data dispozitiilor!")};
    d.dataDisp = p.dataDisp;
    d.luna = p.luna.isNull() ? 0 : p.luna.toInt();
    if (d.luna < 1 || d.luna > 12)
        return EroareGenerare{CampGenerare::Luna, QStringLiteral("Selectati din lista luna de inceput!")};
    // Only years 1000 to 9999 pass: "0999" and "12345" are refused.
    static const QRegularExpression patruCifre(QStringLiteral("^[1-9][0-9]{3}$"));
    if (!patruCifre.match(p.an.trimmed()).hasMatch())
        return EroareGenerare{CampGenerare::An, QStringLiteral("Introduceti anul cu patru cifre!")};
    d.an = p.an.trimmed().toInt();
    // `date` is written only when every check has passed, and only if the caller asked for it.
    if (date)
        *date = d;
    return std::nullopt;
}

RezultatGenerare GenereazaDispozitii(db::Database& baza, const DateGenerare& date)
{
    // DinData of every new row, and the lower bound of the month when looking for existing
    // decisions.
    const QDate dinData(date.an, date.luna, 1);
    db::Transaction tranzactie(baza);

    // Read inside the transaction, so that what counts as "already has a decision" and the
    // identifiers belong to the same state of the table.
    // Applications that already have a decision for the month: one generated for it (An, Luna)
    // or one recorded by hand that starts within it.
    QSet<qint64> auDeja;
    // The month is the half-open range [first day, first day of the next month). addMonths carries
    // December into the next year's January.
    db::Query::forEach(baza,
                       QStringLiteral("SELECT CerereID FROM Dispozitii WHERE (An = ? AND Luna = ?) "
                                      "OR (DinData >= ? AND DinData < ?)"),
                       {date.an, date.luna, dinData, dinData.addMonths(1)},
                       [&](db::Query& q) { auDeja.insert(q.integer(0)); });
    std::vector<CerereDeGenerat> cereri;
    RezultatGenerare rezultat;
    // The order by NrCerere, with ties broken by CerereID, fixes which application gets which
    // decision number. Rerunning on the same data therefore numbers the same way.
    db::Query::forEach(baza,
                       QStringLiteral("SELECT CerereID, NrCerere, Cuantum FROM Cereri WHERE TipCerere = ? "
                                      "ORDER BY NrCerere, CerereID"),
                       {date.tipCerere}, [&](db::Query& q) {
                           // A skipped application takes no number, so the numbers of the
                           // generated rows stay consecutive.
                           if (auDeja.contains(q.integer(0)))
                               ++rezultat.sarite;
                           else
                               cereri.push_back({int32_t(q.integer(0)), q.integer(1), q.currency(2)});
                       });

    db::Command insereaza(baza, QStringLiteral("INSERT INTO Dispozitii (DispozitieID, CerereID, NrDisp, DataDisp, "
                                               "DinData, Actiune, Cuantum, An, Luna) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    int32_t nrDisp = date.start;
    int id = 0;
    for (const CerereDeGenerat& cerere : cereri) {
        // The largest + 1: the transaction holds the write lock, so after the first row that is
        // the previous row's + 1; at the limit the database layer reports the overflow.
        id = (id == 0 || id >= IdentificatorMaxim) ? baza.nextId(QStringLiteral("Dispozitii"), QStringLiteral("DispozitieID"))
                                                   : id + 1;
        // The amount comes from the application's own Cuantum at the time of the run.
        insereaza.run({id, cerere.cerereId, nrDisp, date.dataDisp, dinData, core::codes::ActiuneDispozitie::Acordare,
                       QVariant::fromValue(cerere.cuantum), date.an, date.luna});
        // The first row written records the first NrCerere, and every row overwrites the last one.
        if (rezultat.generate == 0)
            rezultat.primaCerere = cerere.nrCerere;
        rezultat.ultimaCerere = cerere.nrCerere;
        ++rezultat.generate;
        ++nrDisp;
    }
    // The commit comes only after every insert has succeeded. An insert that throws leaves this
    // point unreached.
    tranzactie.commit();
    return rezultat;
}

QString mesajNumereGenerate(const DateGenerare& date, const RezultatGenerare& rezultat)
{
    // Last number = start + generated - 1, worked in 64 bits. For example, start 100 with 3 rows
    // gives "de la nr 100 la nr 102".
    return QStringLiteral("Au fost generate : %1 dispozitii, de la nr %2 la nr %3")
        .arg(rezultat.generate)
        .arg(date.start)
        .arg(qint64(date.start) + rezultat.generate - 1);
}

QString mesajCereriGenerate(const RezultatGenerare& rezultat)
{
    return QStringLiteral("A pornit de la NrCerere: %1 pana la NrCerere: %2")
        .arg(rezultat.primaCerere)
        .arg(rezultat.ultimaCerere);
}

QString mesajCereriSarite(const RezultatGenerare& rezultat)
{
    return QStringLiteral("%1 cereri aveau deja dispozitie pentru luna aleasa si nu au primit alta.")
        .arg(rezultat.sarite);
}

// Gives the field to focus only when a check fails. Cancelling, a database error and a completed
// run all give nothing.
std::optional<CampGenerare> GenerareDispozitii(const ParametriGenerare& p)
{
    DateGenerare date;
    if (const std::optional<EroareGenerare> eroare = VerificaGenerare(p, &date)) {
        ui::message(eroare->mesaj);
        return eroare->camp;
    }
    const QString intrebare =
        QStringLiteral("Se genereaza dispozitii de acordare, de la nr %1, pentru cererile de tip \"%2\" "
                       "care nu au dispozitie pentru luna %3 %4. Continuati?")
            .arg(date.start)
            .arg(textTipCerere(date.tipCerere), core::NumeLuni()[date.luna - 1])
            .arg(date.an);
    if (ui::message(intrebare, ui::Buttons::YesNo, {}, ui::Icon::Question) != ui::Answer::Yes)
        return std::nullopt;
    RezultatGenerare rezultat;
    try {
        rezultat = GenereazaDispozitii(core::BazaDate(), date);
    } catch (const db::DbException& e) {
        ui::message(QStringLiteral("Nu a fost generata nici o dispozitie.\n") + e.error().text(), ui::Buttons::Ok, {},
                    ui::Icon::Critical);
        return std::nullopt;
    }
    ui::message(mesajNumereGenerate(date, rezultat));
    ui::message(mesajCereriGenerate(rezultat));
    // The third message appears only when at least one application was left out.
    if (rezultat.sarite > 0)
        ui::message(mesajCereriSarite(rezultat));
    return std::nullopt;
}

}  // namespace documents
