/*
 * Backs the decision editor. LoadDispozitie turns an application and its decision row into what
 * the form shows, VerificaDispozitie checks the edited fields, and SalveazaDispozitie writes them.
 * The load and the save both select the row through ConditieUltimaDispozitie bound to the
 * CerereID, so the form edits the row it displayed. The amount and beneficiary differ between the
 * two: the load shows them from an existing decision row, while the save always writes the
 * application's Cuantum and MembruID1.
 */
#include "EditorDispozitie.h"

#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "core/routines/Functii.h"
#include "core/routines/Val.h"
#include "documents/TextDocument.h"
#include "documents/UltimaDispozitie.h"
#include "platform/db/Query.h"

namespace documents {

namespace {

QString numeMembru(db::Database& baza, const QVariant& membruId)
{
    // A null id skips the query and gives empty text, as does an id with no member; otherwise the
    // result is the name and first name joined by one space.
    if (membruId.isNull())
        return {};
    db::Query q(baza, QStringLiteral("SELECT Nume, Prenume FROM Membrii WHERE MembruID = ?"));
    q.exec({membruId});
    if (!q.next())
        return {};
    return q.text(0) + u' ' + q.text(1);
}

QString adresaFamilie(db::Database& baza, const QVariant& familieId)
{
    db::Query q(baza, QStringLiteral("SELECT Localitate, Strada, Nr FROM Familii WHERE FamilieID = ?"));
    q.exec({familieId});
    if (!q.next())
        return {};
    // The parts are joined with ", " even when empty, so a family with no street reads like "X, ,
    // 12".
    return q.text(0) + QStringLiteral(", ") + q.text(1) + QStringLiteral(", ") + q.text(2);
}

}  // namespace

CerereDispozitie cerereDinRecordSet(const db::RecordSet& recCereri)
{
    CerereDispozitie cerere;
    // Read from the record set's current row, wherever the caller left it.
    cerere.CerereID = recCereri.value(QStringLiteral("CerereID")).toInt();
    // FamilieID and MembruID1 stay QVariant, so a null reaches the queries and the save unchanged.
    cerere.FamilieID = recCereri.value(QStringLiteral("FamilieID"));
    cerere.Cuantum = db::Currency::fromVariant(recCereri.value(QStringLiteral("Cuantum")));
    cerere.MembruID1 = recCereri.value(QStringLiteral("MembruID1"));
    return cerere;
}

QList<std::pair<QVariant, QString>> listaDispozitie(db::Database& baza, int tip)
{
    return core::codes::RanduriCombo(baza, tip, true);
}

AfisareDispozitie LoadDispozitie(db::Database& baza, const CerereDispozitie& cerere, const QDate& azi)
{
    AfisareDispozitie afisare;
    afisare.adresa = adresaFamilie(baza, cerere.FamilieID);
    db::Query q(baza, QStringLiteral("SELECT NrDisp, DataDisp, DinData, Actiune, Cuantum, BeneficiarID, TipDomiciliu, "
                                     "Motiv, TipPlata, LocPlata, PerioadaPlata FROM Dispozitii WHERE ")
                          + ConditieUltimaDispozitie());
    // The condition takes the CerereID as its only bound value.
    q.exec({cerere.CerereID});
    CampuriDispozitie& c = afisare.campuri;
    // With no decision row, the number, reason, place and period stay empty, so VerificaDispozitie
    // will ask for the number before any save.
    if (!q.next()) {
        afisare.noua = true;
        afisare.cuantum = cerere.Cuantum;
        afisare.beneficiar = numeMembru(baza, cerere.MembruID1);
        c.DataDisp = azi;
        c.DinData = azi;
        c.Actiune = core::codes::ActiuneDispozitie::Acordare;
        c.TipDomiciliu = 1;
        c.TipPlata = core::codes::ModalitatePlata::Casierie;
        return afisare;
    }
    afisare.noua = false;
    // NrDisp is stored as a number and shown as text in its box.
    c.NrDisp = textNumarColoana(q.value(0));
    c.DataDisp = q.date(1);
    c.DinData = q.date(2);
    c.Actiune = q.value(3);
    afisare.cuantum = q.currency(4);
    // The beneficiary comes from the decision's own BeneficiarID, which can differ from the
    // application's current titular.
    afisare.beneficiar = numeMembru(baza, q.value(5));
    c.TipDomiciliu = q.value(6);
    c.Motiv = q.text(7);
    c.TipPlata = q.value(8);
    c.LocPlata = q.text(9);
    c.PerioadaPlata = q.text(10);
    return afisare;
}

std::optional<EroareDispozitie> VerificaDispozitie(const CampuriDispozitie& c)
{
    // Motiv, LocPlata and PerioadaPlata are never checked and may be saved empty; the checks stop
    // at the first failure.
    if (core::Trim(c.NrDisp).isEmpty())
        return EroareDispozitie{CampDispozitie::NrDisp,
                                QStringLiteral("Nu puteti salva datele inainte de a introduce Numarul dispozitiei")};
    if (!c.DataDisp.isValid())
        return EroareDispozitie{CampDispozitie::DataDisp,
                                QStringLiteral("Nu puteti salva datele inainte de a Data dispozitia")};
    if (!c.DinData.isValid())
        return EroareDispozitie{
            CampDispozitie::DinData,
            QStringLiteral("Nu puteti salva datele inainte de a preciza data de la care se acorda dispozitia")};
    // A null code means the list's text matched no entry; any non-null code passes, whatever its
    // value.
    if (c.Actiune.isNull())
        return EroareDispozitie{CampDispozitie::Actiune,
                                QStringLiteral("Tip Dispozitie incorect. Selectati din lista un tip corect")};
    if (c.TipDomiciliu.isNull())
        return EroareDispozitie{CampDispozitie::TipDomiciliu,
                                QStringLiteral("Tip Domiciliu incorect. Selectati din lista un tip corect")};
    if (c.TipPlata.isNull())
        return EroareDispozitie{CampDispozitie::TipPlata,
                                QStringLiteral("Tip Plata incorect. Selectati din lista un tip corect")};
    return std::nullopt;
}

int SalveazaDispozitie(db::Database& baza, const CerereDispozitie& cerere, const CampuriDispozitie& c)
{
    db::Transaction tranzactie(baza);
    // The same row choice as LoadDispozitie, so a decision that is shown gets edited in place
    // instead of duplicated.
    db::RecordSet rs(baza, QStringLiteral("SELECT * FROM Dispozitii WHERE ") + ConditieUltimaDispozitie(),
                     {cerere.CerereID});
    int id = 0;
    if (rs.isEmpty()) {
        // nextId runs inside the transaction, so the new id and the row are committed together.
        id = baza.nextId(QStringLiteral("Dispozitii"), QStringLiteral("DispozitieID"));
        rs.AddNew();
        rs.setValue(QStringLiteral("DispozitieID"), id);
    } else {
        rs.MoveFirst();
        id = rs.value(QStringLiteral("DispozitieID")).toInt();
        rs.Edit();
    }
    rs.setValue(QStringLiteral("CerereID"), cerere.CerereID);
    // The box takes digits and points: its leading number, a decimal part rounded as the
    // whole-number column takes it.
    rs.setValue(QStringLiteral("NrDisp"), QVariant::fromValue<qlonglong>(core::ValIntreg(c.NrDisp)));
    rs.setValue(QStringLiteral("DataDisp"), c.DataDisp);
    rs.setValue(QStringLiteral("DinData"), c.DinData);
    rs.setValue(QStringLiteral("Actiune"), c.Actiune);
    // The amount and beneficiary come from `cerere`, so a save replaces any values the form showed
    // from an older decision row.
    rs.setValue(QStringLiteral("Cuantum"), QVariant::fromValue(cerere.Cuantum));
    rs.setValue(QStringLiteral("BeneficiarID"), cerere.MembruID1);
    rs.setValue(QStringLiteral("TipDomiciliu"), c.TipDomiciliu);
    rs.setValue(QStringLiteral("Motiv"), c.Motiv);
    rs.setValue(QStringLiteral("TipPlata"), c.TipPlata);
    rs.setValue(QStringLiteral("LocPlata"), c.LocPlata);
    rs.setValue(QStringLiteral("PerioadaPlata"), c.PerioadaPlata);
    rs.Update();
    // Reached only after Update; an exception from any earlier step leaves this commit unreached.
    tranzactie.commit();
    return id;
}

}  // namespace documents
