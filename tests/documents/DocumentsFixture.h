// A database folder with the full schema and the code sets, the default templates under acte/,
// a program folder of its own for the generated documents, and a recorder in place of the word
// processor. Helpers add the town hall, persons, applications and decisions.
#pragma once

#include "platform/db/Database.h"
#include "platform/office/OfficeLauncher.h"
#include "support/ScriptedPrompts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace doctest {

struct Lansare {
    QString program;
    QStringList argumente;
};

class DocumentsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Database& baza() { return *baza_; }
    QString folderBD() const { return dirBD_.path(); }
    QString folderProgram() const { return dirProgram_.path(); }

    // Rows. Columns left out stay Null.
    void adaugaPrimarie(const QVariantList& judetCodFiscalLocalitatePrimarSecretarAsSocial);
    void adaugaMembru(int id, const QString& nume, const QString& prenume, const QString& cnp);
    // Family `id` with its address, and the application of the same id.
    void adaugaFamilie(int id, const QVariant& localitate, const QVariant& strada, const QVariant& nr,
                       const QVariant& sc = {}, const QVariant& ap = {});
    // An application with the given columns (CerereID and FamilieID = id), and its family when
    // it has none yet.
    void adaugaCerere(int id, const QVariantMap& coloane);
    void adaugaDispozitie(int id, int cerereId, const QVariantMap& coloane);

    // The generated document, or empty.
    QByteArray document(const QString& nume) const;

    std::vector<Lansare> lansari;                // what would have been started
    bool lansareReusita = true;                  // false: the recorder refuses to start anything
    testing_support::ScriptedPrompts nimicNeasteptat;

private:
    QTemporaryDir dirBD_;
    QTemporaryDir dirProgram_;
    std::shared_ptr<db::Database> baza_;
    office::Lansator lansatorVechi_;
};

// The template text from the source tree's data/acte.
QByteArray sablonImplicit(const QString& nume);

// Every "{" closed by a "}" in order, escaped braces and "\\" not counted.
bool acoladeEchilibrate(const QByteArray& rtf);

// soffice, or empty when LibreOffice is not installed.
QString caleSoffice();
// Converts `fisiere` with LibreOffice to `format` ("txt:Text (encoded):UTF8", "pdf") into
// `folder`; false with `eroare` on failure.
bool convertesteCuLibreOffice(const QStringList& fisiere, const QString& format, const QString& folder,
                              QString* eroare);

}  // namespace doctest
