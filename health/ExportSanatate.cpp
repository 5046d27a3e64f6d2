/*
 * Runs one annex export from start to end. Exporta checks the root folder, whether annex 2b or 2c
 * has any row, the tax code and the template file. Umplere then reads the town hall and, for 2a
 * and 2c, the month's percentage, and appends rows to a TableWriter opened on the template: one
 * per application (2a), one per dependant (2b), or a single total row (2c). The writer is saved as
 * the working copy, handed to `afis`, and then copied whole into the annex file. The month, the
 * year and the annex settings all come from core::setari().
 */
#include "health/ExportSanatate.h"

#include "core/cnp/Cnp.h"
#include "core/routines/SumaPreaMare.h"
#include "core/settings/Setari.h"
#include "health/SabloaneSanatate.h"
#include "payments/GridReport.h"
#include "platform/db/Query.h"
#include "platform/dbf/DbfError.h"
#include "platform/dbf/Folder.h"
#include "platform/dbf/TableWriter.h"
#include "platform/files/ReplacedFile.h"
#include "platform/files/WholeRead.h"
#include "platform/ui/Prompts.h"

#include <QDir>
#include <QFileInfo>

namespace health {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

QStringList numeCampuri(Anexa anexa)
{
    // The template's field names, in the order CampuriSablon lists them, given to the TableWriter
    // together with the template.
    QStringList nume;
    for (const dbf::Field& f : CampuriSablon(anexa))
        nume << f.name;
    return nume;
}

dbf::Decimal zecimal(db::Currency suma)
{
    // The amount's raw integer with scale 4, matching the four decimals of an amount: 5.50 travels
    // as 55000, so nothing is rounded on the way into the file.
    return dbf::Decimal{suma.raw(), 4};
}

// What the three fills share: the month, the year, the tax code and the representative.
struct Comun {
    // ln and an are the working month and year as whole decimals, cf is the tax code as typed, and
    // nrep and prep are the representative's name split in two.
    dbf::Value ln, an, cf, nrep, prep;
};

Comun comun(const Primarie& p, const QString& codFiscal)
{
    const core::Setari& s = core::setari();
    QString nrep, prep;
    // The name follows SanatReprLegal: 1 is the mayor, 2 is the social worker, and any other value
    // gives an empty name, so nrep and prep are both empty.
    SplitReprezentant(NumeReprezentant(p, s.SanatReprLegal), nrep, prep);
    return {dbf::Decimal::whole(s.LunaSetata), dbf::Decimal::whole(s.AnSetat), codFiscal, nrep, prep};
}

// Fills one writer for one annex. date() must run first, because it loads primarie_ and procent_
// for the fills. anexa2a and anexa2c dereference procent_, so they need date(true) to have
// succeeded.
class Umplere {
public:
    Umplere(db::Database& baza, QObject* parent) : baza_(baza), parent_(parent) {}

    void spune(const QString& text) const { ui::tell(parent_, text); }

    void cnpGresit(const QString& nrCerere, const QString& nume, const QString& prenume) const
    {
        // Only reports the bad CNP. The caller still writes the row, so the export finishes and
        // the clerk corrects the data and exports again.
        spune(QStringLiteral("Cererea ") + nrCerere + QStringLiteral(": ") + nume + u' ' + prenume
              + QStringLiteral(" are CNP-ul incorect.") + kCrLf + QStringLiteral("Notati datele, corectati si refaceti exportul!"));
    }

    // False (after the message) when the town hall's data or the month's percentage is missing.
    bool date(bool cuProcent)
    {
        primarie_ = CitestePrimaria(baza_);
        if (!primarie_.date.exista) {
            spune(QStringLiteral("Introduceti mai intai datele primariei si abia apoi continuati!"));
            return false;
        }
        // The percentage is read only when asked for, so procent_ stays empty for annex 2b, which
        // never uses it.
        if (cuProcent) {
            const core::Setari& s = core::setari();
            procent_ = ProcentSanatate(baza_, s.LunaSetata, s.AnSetat);
            if (!procent_) {
                spune(MesajFaraProcent);
                return false;
            }
        }
        return true;
    }

    void anexa2a(dbf::TableWriter& w, const QString& codFiscal)
    {
        const core::Setari& s = core::setari();
        const Comun c = comun(primarie_, codFiscal);
        db::Query q(baza_, SelectieAnexa2a());
        q.exec({ZiuaIntaiALunii(s.LunaSetata, s.AnSetat)});
        db::Currency suma;
        int cereri = 0;
        while (q.next()) {
            ++cereri;
            const QString cnp = q.text(1);
            if (!core::VerificaCNP(cnp, false))
                cnpGresit(q.text(0), q.text(2), q.text(3));
            // The same contribution goes into both sdl and svl. adunaLaTotal adds it to the sum
            // reported after the loop; a total past the range stops the export before writeTo
            // runs.
            const db::Currency contributie = Contributie(q.currency(5), *procent_, s.SanatZecimale);
            w.add({c.ln, c.an, c.cf, cnp, q.text(2), q.text(3), s.SanatCateg, q.date(4), zecimal(contributie),
                   zecimal(contributie), c.nrep, c.prep});
            core::adunaLaTotal(suma, contributie);
        }
        spune(QStringLiteral("Au fost parcurse ") + QString::number(cereri) + QStringLiteral(" cereri"));
        spune(QStringLiteral("Suma: ") + payments::TextSuma(suma));
    }

    void anexa2b(dbf::TableWriter& w, const QString& codFiscal)
    {
        const core::Setari& s = core::setari();
        const Comun c = comun(primarie_, codFiscal);
        db::Query q(baza_, SelectieAnexa2b());
        q.exec(RudeniiAnexa2b(s.SanatParinti));
        int scrisi = 0;
        while (q.next()) {
            const QString cnpc = q.text(1);
            // With Sanat18Ani set, dependants for whom EsteMajor is false are skipped before any
            // CNP check. They get no row and no message.
            if (s.Sanat18Ani != 0 && !core::EsteMajor(cnpc))
                continue;
            const QString cnpTitular = q.text(5);
            if (!core::VerificaCNP(cnpTitular, false))
                cnpGresit(q.text(0), q.text(6), q.text(7));
            if (!core::VerificaCNP(cnpc, false))
                cnpGresit(q.text(0), q.text(2), q.text(3));
            // Relation 5 (parent) is written as P; the other relation taken, 2 (partner), is
            // written as S.
            const QString tip = q.integer(4) == 5 ? QStringLiteral("P") : QStringLiteral("S");
            w.add({c.ln, c.an, c.cf, cnpTitular, cnpc, q.text(2), q.text(3), tip, c.nrep, c.prep});
            // scrisi counts written rows only, so skipped dependants are not in the reported
            // number.
            ++scrisi;
        }
        spune(QStringLiteral("Au fost parcurse ") + QString::number(scrisi) + QStringLiteral(" cereri"));
    }

    void anexa2c(dbf::TableWriter& w, const QString& codFiscal)
    {
        const core::Setari& s = core::setari();
        const Comun c = comun(primarie_, codFiscal);
        db::Query q(baza_, SelectieAnexa2c());
        q.exec();
        db::Currency suma;
        int cereri = 0;
        while (q.next()) {
            ++cereri;
            // Each contribution is rounded by Contributie before it is added. With whole-number
            // rounding the total is a sum of rounded values: two applications at 0.5 each give 1 +
            // 1 = 2, not 1.
            core::adunaLaTotal(suma, Contributie(q.currency(0), *procent_, s.SanatZecimale));
        }
        spune(QStringLiteral("Au fost parcurse ") + QString::number(cereri) + QStringLiteral(" cereri"));
        const dbf::Decimal zero{0, 0};
        // Annex 2c is a single row whatever the number of applications: the county code, the total
        // twice, and two zero amounts. Exporta reaches this only after areSelectie found a row.
        w.add({c.ln, c.an, c.cf, primarie_.CodJudet, zecimal(suma), zecimal(suma), zero, zero, c.nrep, c.prep});
        spune(QStringLiteral("Suma: ") + payments::TextSuma(suma));
    }

private:
    db::Database& baza_;
    QObject* parent_;
    Primarie primarie_;
    std::optional<double> procent_;
};

// The annex file as a whole copy of the working copy, replacing the file there only when complete.
// The working copy sits on the database's disk or share, which can be lost as it is read: a copy
// not read to its last byte is no annex.
void copiaza(const QString& sursa, const QString& tinta)
{
    files::ReplacedFile out(tinta);
    QString motiv;
    QByteArray copie;
    // When the read fails, the annex file is never created and the reason names the working copy.
    // Otherwise create, write and commit run in turn and stop at the first that fails, keeping its
    // reason. Either way notWritten turns that reason into the DbfError.
    if (!files::readWhole(sursa, &copie, &motiv))
        motiv = QStringLiteral("copia de lucru nu poate fi citita (") + motiv + u')';
    else if (out.create(&motiv) && out.write(copie, &motiv) && out.commit(&motiv))
        return;
    throw dbf::DbfError(out.notWritten(motiv));
}

bool areSelectie(db::Database& baza, Anexa anexa)
{
    // LIMIT 1 is enough to learn whether any row exists. Annex 2a never reaches here, so the other
    // branch is annex 2c, whose selection has no parameters.
    db::Query q(baza, anexa == Anexa::A2b ? SelectieAnexa2b() + QStringLiteral(" LIMIT 1")
                                          : SelectieAnexa2c() + QStringLiteral(" LIMIT 1"));
    // Annex 2b binds the same relation pair as the fill and the grid.
    q.exec(anexa == Anexa::A2b ? RudeniiAnexa2b(core::setari().SanatParinti) : QVariantList{});
    return q.next();
}

}  // namespace

ExportSanatate::ExportSanatate(db::Database& baza, const QString& caleBD, const Radacina& radacina)
    : baza_(baza), caleBD_(caleBD), radacina_(radacina)
{
}

RezultatExport ExportSanatate::Exporta(Anexa anexa, const QString& codFiscal,
                                       const std::function<void(const QString&)>& afis, QObject* parent)
{
    auto spune = [parent](const QString& text) { ui::tell(parent, text); };
    // The checks run in this order, and each one stops the export before any file is touched. Only
    // the two tax-code failures return CodFiscalRefuzat, which tells the window to focus its
    // tax-code box.
    if (!radacina_.corecta) {
        spune(QStringLiteral("Corectati CALEA si abia apoi puteti face exportul!"));
        return RezultatExport::Oprit;
    }
    // Annex 2a skips this check, so an empty selection does not stop it here.
    if (anexa != Anexa::A2a && !areSelectie(baza_, anexa)) {
        spune(QStringLiteral("Nu exista beneficiari ai legii 416"));
        return RezultatExport::Oprit;
    }
    if (!CodFiscalNenul(codFiscal)) {
        spune(QStringLiteral("Introduceti codul fiscal!"));
        return RezultatExport::CodFiscalRefuzat;
    }
    // The code names the annex file: nothing that could lead it into another folder.
    if (!CodFiscalPentruNume(codFiscal)) {
        spune(MesajCodFiscalNume);
        return RezultatExport::CodFiscalRefuzat;
    }
    const dbf::Folder folderBD(caleBD_);
    const QString sablon = folderBD.pathOf(NumeSablon(anexa));
    // The template must be a regular file that can be read; a folder of that name or an unreadable
    // file gives the FoxPro message.
    if (!QFileInfo(sablon).isFile() || !QFileInfo(sablon).isReadable()) {
        spune(QStringLiteral("Nu exista baza de date FoxPro pt export"));
        return RezultatExport::Oprit;
    }

    // The writer starts from the template. Its rows go to disk only at writeTo, so a throw from a
    // fill leaves both the working copy and the annex file as they were.
    dbf::TableWriter copie(sablon, numeCampuri(anexa));
    Umplere umplere(baza_, parent);
    // Annex 2b needs no percentage; 2a and 2c stop here without one.
    if (!umplere.date(anexa != Anexa::A2b))
        return RezultatExport::Oprit;
    switch (anexa) {
    case Anexa::A2a: umplere.anexa2a(copie, codFiscal); break;
    case Anexa::A2b: umplere.anexa2b(copie, codFiscal); break;
    case Anexa::A2c: umplere.anexa2c(copie, codFiscal); break;
    }

    const dbf::Folder folderRadacina(radacina_.cale);
    const QString caleCopie = folderRadacina.pathOf(NumeCopieLucru);
    // The working copy is written and shown through `afis` before the annex file exists. For annex
    // 2c the grid reads its one row back from this path.
    copie.writeTo(caleCopie);
    afis(caleCopie);

    const core::Setari& s = core::setari();
    const QString nume = NumeFisierAnexa(anexa, s.LunaSetata, s.AnSetat, codFiscal);
    const QString caleAnexa = folderRadacina.pathOf(nume);
    // If copiaza throws, ultimulFisier_ keeps the previous export's path and no success message is
    // shown.
    copiaza(caleCopie, caleAnexa);
    ultimulFisier_ = caleAnexa;
    spune(QStringLiteral("Fisierul ") + nume + QStringLiteral(" a fost exportat pe discul ")
          + QDir::toNativeSeparators(radacina_.cale) + kCrLf + QStringLiteral("Urmeaza sa il copiati pe un CD sau pe un Stick")
          + kCrLf + kCrLf);
    return RezultatExport::Exportat;
}

}  // namespace health
