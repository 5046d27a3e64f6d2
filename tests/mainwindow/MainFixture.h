// A small database for the main-window tests: the full schema on a temporary SQLite file named
// as the program names it, the application states, and helpers that add persons, families and
// applications. It also points the process-wide database and folder at it.
#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <ostream>

// Readable values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace mwtest {

struct Person {
    int id;
    QString nume;
    QString prenume;
    QString cnp;
};

struct Application {
    Application(int id, QVariant nrCerere, int titular, QList<int> members)
        : id(id), nrCerere(std::move(nrCerere)), titular(titular), members(std::move(members)) {}

    int id;                      // CerereID = FamilieID
    QVariant nrCerere;
    int titular = 0;             // MembruID1
    QList<int> members;          // CereriMembrii rows (the titular included when listed)
    QVariant stare = 2;
    QVariant dataCerere;         // "YYYY-MM-DD"
    QVariant strada;
    QVariant nr;
    QVariant nrMembrii;
    QVariant nrLucratori = 1;
    QVariant cuantumRaw;         // ten-thousandths
};

class MainDb {
public:
    MainDb();
    ~MainDb();

    db::Database& db() { return *db_; }
    QString folder() const { return dir_.path(); }

    void addPrimarie(const QString& denumire);
    void addPerson(const Person& person);
    // The family, the application and its member rows.
    void addApplication(const Application& application);
    // One row in each table that hangs on an application, for each of its members where the
    // table is per member.
    void addDependants(int cerereId, const QList<int>& members);
    // The town hall "Primaria Testeni" and two applications of one member each: number 10 (id 1)
    // of Pop Ion and number 20 (id 2) of Popa Maria.
    void addTownHallAndTwoApplications();

    int count(const QString& sql, const QVariantList& params = {});

private:
    QTemporaryDir dir_;
    std::shared_ptr<db::Database> db_;
};

}  // namespace mwtest
