#include "core/schema/Seeds.h"

#include "core/codes/CodeSets.h"
#include "core/codes/DateGenRows.h"
#include "core/schema/SeedFile.h"
#include "platform/com/CreateObject.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Prompts.h"

#include <QSet>

namespace core::schema {

namespace {

struct ListaSemanata {
    QString tabela;
    QString campCod;
    int numar;
    QString fisier;          // name looked up in the database folder
    QString fisierInMesaj;   // spelling of the name in the missing-file message
};

bool fisierulExista(const QString& cale) {
    // A folder that cannot be reached and any other failure count as a missing file; the library
    // has already shown its own message for the latter. A library that cannot be created stops
    // the upgrade like the engine's own errors, so the start-up shows it.
    try {
        return com::createFile()->FileExist(cale) == kelbrix::FileExists;
    } catch (const com::ComError& e) {
        throw db::DbException(db::DbError{e.number(), e.description(), e.source()});
    }
}

void incarca(db::Database& BazaDate, const QString& CaleBD, const ListaSemanata& lista) {
    const int existente =
        BazaDate.scalar(QStringLiteral("SELECT COUNT(%1) FROM %2").arg(lista.campCod, lista.tabela)).toInt();
    if (existente == lista.numar) return;
    ui::message(QStringLiteral("In tabela %1 exista %2 randuri").arg(lista.tabela).arg(existente));

    const QString cale = gasesteFisier(CaleBD, lista.fisier);
    QStringList randuri;
    if (!fisierulExista(cale) || !citesteRanduri(cale, &randuri)) {
        ui::message(QStringLiteral("Fisierul ") + lista.fisierInMesaj + QStringLiteral(" nu exista in ") + CaleBD);
        return;
    }

    // A table that holds some rows gets only the codes it lacks, each from the line of its number,
    // so that the readers find exactly one row per code.
    QSet<int> prezente;
    {
        db::RecordSet rs(BazaDate, QStringLiteral("SELECT %1 FROM %2").arg(lista.campCod, lista.tabela));
        for (; !rs.EOF(); rs.MoveNext()) {
            if (!rs.isNull(lista.campCod)) prezente.insert(rs.value(lista.campCod).toInt());
        }
    }
    const QString insert =
        QStringLiteral("INSERT INTO %1 (%2, Denumire) VALUES (?, ?)").arg(lista.tabela, lista.campCod);
    bool randuriLipsa = false;
    db::Transaction tranzactie(BazaDate);
    for (int cod = 1; cod <= lista.numar; ++cod) {
        if (prezente.contains(cod)) continue;
        if (cod > randuri.size()) {
            randuriLipsa = true;
            continue;
        }
        BazaDate.execute(insert, {cod, randuri.at(cod - 1)});
    }
    tranzactie.commit();
    if (randuriLipsa) {
        ui::message(QStringLiteral("Fisierul %1 are doar %2 randuri din %3. Codurile fara rand nu au fost incarcate.")
                        .arg(lista.fisier)
                        .arg(randuri.size())
                        .arg(lista.numar));
    }
}

}  // namespace

void IncarcaListaVenituri(db::Database& BazaDate, const QString& CaleBD) {
    incarca(BazaDate, CaleBD,
            {QStringLiteral("ListaVenituri"), QStringLiteral("CodVenit"), codes::NumarVenituri,
             QStringLiteral("venituri.txt"), QStringLiteral("Venituri.txt")});
}

void IncarcaBife(db::Database& BazaDate, const QString& CaleBD) {
    incarca(BazaDate, CaleBD,
            {QStringLiteral("Bife"), QStringLiteral("NrBifa"), codes::NumarBife, QStringLiteral("bife.txt"),
             QStringLiteral("bife.txt")});
}

void IncarcaDateGen(db::Database& BazaDate) {
    for (const codes::RandDateGen& rand : codes::randuriSeedDateGen()) {
        const QVariant gasit = BazaDate.scalar(
            QStringLiteral("SELECT COUNT(*) FROM DateGen WHERE Tip = ? AND DataID = ?"), {rand.tip, rand.dataId});
        if (gasit.toInt() > 0) continue;
        BazaDate.execute(
            QStringLiteral("INSERT INTO DateGen (Denumire, Tip, DataID, Continut, Ordine) VALUES (?, ?, ?, ?, ?)"),
            {QString::fromLatin1(rand.denumire), rand.tip, rand.dataId, QString::fromLatin1(rand.continut),
             rand.ordine});
    }
}

}  // namespace core::schema
