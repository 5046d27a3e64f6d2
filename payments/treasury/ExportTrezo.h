// The treasury export without its window: the files Trez_101.dbf (situation 101, the social
// aid) and Trez_102.dbf (situation 102, the heating aid) written at the root folder of the
// database's disk from the template in the database folder, the window's per-situation totals,
// and the texts of the two annex reports.
#pragma once

#include "payments/treasury/FoaieAnexa.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

namespace payments {

enum class Situatie : uint8_t { Ajutor101 = 1, Incalzire102 = 2 };

// What the window's boxes hold when a command runs.
struct CampuriExport {
    QString codJudet;   // txtCodJudet as typed
    QString codFiscal;  // txtCodFiscal as typed
    QDate data;         // dtpData
    QString nrLuni;     // txtNrLuni
};

// How an export click ended; the window moves the focus for the three refusals of a box.
enum class RezultatExport { Exportat, Oprit, LipsaCodJudet, LipsaCodFiscal, NrLuniGresit };

// The totals of the last Anexa nr. 2 built for a situation (32-bit counts and sums).
struct TotaluriSituatie {
    db::Currency TotalSuma;
    int32_t TotalPers = 0;
    int32_t NrTitulari = 0;
};

class ExportTrezo {
public:
    // The window's load: finds the root folder of `caleBD` (RadacinaCale shows its own message
    // when there is none) and starts with every total at zero.
    ExportTrezo(db::Database& bazaDate, const QString& caleBD);

    const QString& Radacina() const { return radacina_; }
    bool RadacinaOK() const { return radacinaOK_; }
    const TotaluriSituatie& Totaluri(Situatie s) const { return totaluri_[index(s)]; }

    // Both codes typed (blanks count as typed); otherwise shows which one is missing.
    static RezultatExport VerificaCoduri(const CampuriExport& campuri);

    // One click of an export button up to the written file, with the click's messages: the
    // checks, an invalid CNP, the two total messages. Every value is checked before anything is
    // written, and the file replaces the old one only when complete; a total of the amounts past
    // the range of an amount stops the click with the range message and writes no file. Exportat
    // when the file is written; the window then builds the annex and shows MesajFinal.
    RezultatExport Exporta(Situatie s, const CampuriExport& campuri);
    QString MesajFinal(Situatie s) const;

    // Anexa nr. 2 of the situation, read from its file at the root folder; sets the situation's
    // totals. When the file cannot be read, the headings alone come back (with `citit` false),
    // the message names the file and the folder, and the totals stay as they were.
    FoaieAnexa RapAnexa2Trez(Situatie s, const CampuriExport& campuri, bool* citit = nullptr);
    // Anexa 3 from the totals of the annexes built so far; a grand total past the range of an
    // amount throws core::SumaPreaMare.
    FoaieAnexa RapAnexa3Trez(const CampuriExport& campuri) const;

    // Tests and the benchmark: how the root folder of a database folder is found (the rule of
    // core::RadacinaCale unless replaced; an empty function restores it).
    using GasesteRadacina = std::function<void(const QString& caleBD, QString& radacina, bool& ok)>;
    static void setGasesteRadacina(GasesteRadacina gaseste);

    static QString NumeFisier(Situatie s);  // "Trez_101.dbf"
    static QString CodAjutor(Situatie s);   // "101"

private:
    static int index(Situatie s) { return s == Situatie::Ajutor101 ? 0 : 1; }

    db::Database& bazaDate_;
    QString caleBD_;
    QString radacina_;
    bool radacinaOK_ = false;
    TotaluriSituatie totaluri_[2];
};

}  // namespace payments
