// A starter database with applications, decisions and supporting documents made to measure for
// the reports, the working month March 2009, and a grid to build into.
#pragma once

#include "platform/db/Currency.h"
#include "support/GridReportFixture.h"

#include <optional>

namespace reports_test {

// Every application that keeps this default shares the surname Popescu, the first name Ion and the
// CNP 1800101123456.
struct Titular {
    QString nume = QStringLiteral("Popescu");
    QString prenume = QStringLiteral("Ion");
    QString cnp = QStringLiteral("1800101123456");
};

// The defaults make a state-2 application for 3 members at Principala 12 in Banc, cuantum 250,
// DePlata 100. Empty strings are written as NULL, and so are an unset dataStare, dePlata or
// tipLocuinta.
struct Cerere {
    int nrCerere = 1;
    int stare = 2;
    std::optional<QVariant> dataStare;  // a QDate, or ISO text with a time
    db::Currency cuantum = db::Currency::fromUnits(250);
    std::optional<db::Currency> dePlata = db::Currency::fromUnits(100);
    int nrMembrii = 3;
    std::optional<int> tipLocuinta;
    QString motiv, cont, banca;
    QString localitate = QStringLiteral("Banc"), strada = QStringLiteral("Principala"), nr = QStringLiteral("12"),
            bloc, sc, etaj, ap;
    Titular titular;
    bool faraTitular = false;  // MembruID1 names no person
};

class ReportsTest : public test_support::GridReportTest {
protected:
    // Inserts the DatePrimarie row. Empty arguments become NULL, so passing QString() leaves that
    // field missing. Name, Judet, fiscal code, post office, postal code and CNPAsSocial are fixed.
    void primarie(const QString& primar = QStringLiteral("Ionescu Vasile Mihai"),
                  const QString& asSocial = QStringLiteral("Marin Ana"), const QString& localitate = QStringLiteral("Banc"),
                  const QString& str = QStringLiteral("Garii"), const QString& nr = QStringLiteral("3"))
    {
        auto nul = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
        baza().execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire, Judet, Localitate, Str, Nr, CodFiscal, Primar, "
                                      "AsSocial, OfPostal, CodPostal, CNPAsSocial) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {QStringLiteral("Primaria Banc"), QStringLiteral("Mures"), nul(localitate), nul(str), nul(nr),
                        QStringLiteral("4322123"), nul(primar), nul(asSocial), QStringLiteral("Banc 1"),
                        QStringLiteral("547100"), QStringLiteral("2750505123456")});
    }

    // Writes one Familii and one Cereri row sharing the new id, then the titular into
    // CereriMembrii. Ids count from 1 within each test, and DataCerere is always 1 June 2005. It
    // returns the CerereID, the value dispozitie, act and titularul take, not NrCerere.
    int adauga(const Cerere& c)
    {
        const int id = ++ultimaCerere_;
        auto nul = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
        int titular = 0;
        if (!c.faraTitular) {
            titular = persoana(c.titular.nume, c.titular.prenume, c.titular.cnp);
        } else {
            // An id above those persoana hands out in these tests, so MembruID1 matches no Membrii
            // row. No CereriMembrii row is written for it.
            titular = 900000 + id;
        }
        baza().execute(QStringLiteral("INSERT INTO Familii (FamilieID, Localitate, Strada, Nr, Bloc, Sc, Etaj, Ap) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {id, nul(c.localitate), nul(c.strada), nul(c.nr), nul(c.bloc), nul(c.sc), nul(c.etaj), nul(c.ap)});
        baza().execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, DataCerere, MembruID1, Stare, "
                                      "DataStare, NrMembrii, Cuantum, DePlata, TipLocuinta, MotivStare, Cont, Banca) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {id, id, c.nrCerere, QDate(2005, 6, 1), titular, c.stare, c.dataStare.value_or(QVariant()),
                        c.nrMembrii, QVariant::fromValue(c.cuantum),
                        c.dePlata ? QVariant::fromValue(*c.dePlata) : QVariant(),
                        c.tipLocuinta ? QVariant(*c.tipLocuinta) : QVariant(), nul(c.motiv), nul(c.cont), nul(c.banca)});
        if (!c.faraTitular)
            baza().execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID) VALUES (?, ?, 1)"),
                           {id, titular});
        // Recorded for faraTitular too, so titularul returns that unmatched id.
        titulari_[id] = titular;
        return id;
    }

    int persoana(const QString& nume, const QString& prenume, const QString& cnp)
    {
        // Titulars and extra persons such as a child share this counter, in the order they are
        // created.
        const int m = ++ultimulMembru_;
        baza().execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP) VALUES (?, ?, ?, ?)"),
                       {m, nume, prenume.isEmpty() ? QVariant() : QVariant(prenume), cnp});
        return m;
    }
    // std::map::at throws std::out_of_range for an id adauga never returned.
    int titularul(int cerere) const { return titulari_.at(cerere); }

    // A null QVariant in data stores an undated decision.
    void dispozitie(int cerere, int nrDisp, const QVariant& data)
    {
        const int id = ++ultimaDispozitie_;
        baza().execute(QStringLiteral("INSERT INTO Dispozitii (DispozitieID, CerereID, NrDisp, DataDisp) VALUES (?, ?, ?, ?)"),
                       {id, cerere, nrDisp, data});
    }

    // NrAdev is the act's own id as text. The defaulted dates show as 01.09.2008 and 20.08.2008 in
    // the expiring documents list.
    void act(int cerere, int membru, const QVariant& tip, const QVariant& dataExp,
             const QDate& dataDep = QDate(2008, 9, 1), const QDate& dataAct = QDate(2008, 8, 20))
    {
        const int id = ++ultimulAct_;
        baza().execute(QStringLiteral("INSERT INTO Adeverinte (AdevID, CerereID, MembruID, TipAdeverinta, NrAdev, "
                                      "DataAdeverinta, DataExpAdev, DataDepunerii) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {id, cerere, membru, tip, QString::number(id), dataAct, dataExp, dataDep});
    }

    // True only when the merged area at (top, left) is exactly this rectangle; QRect takes x as
    // the column and y as the row.
    static bool areMerge(const grid::ReportGrid& g, int top, int left, int bottom, int right)
    {
        return g.mergedArea(top, left) == QRect(QPoint(left, top), QPoint(right, bottom));
    }

private:
    // Googletest makes a new fixture per test, so these counters restart and ids are predictable
    // within a test.
    int ultimaCerere_ = 0;
    int ultimulMembru_ = 0;
    int ultimaDispozitie_ = 0;
    int ultimulAct_ = 0;
    std::map<int, int> titulari_;
};

}  // namespace reports_test
