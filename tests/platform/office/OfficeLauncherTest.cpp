// Opening a document: the program and argument list for each way, a missing file, and a
// program that cannot be started.
#include "platform/office/OfficeLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(OfficeLauncher, ProgramAndArgumentsForEachWay)
{
    // The path holds a blank and a semicolon; each way passes it as one list element, unchanged,
    // so nothing in it is split into further arguments or read as a command.
    const QString cale = QStringLiteral("/tmp/a b; rm -rf x/Disp.rtf");
    EXPECT_EQ(office::programPentru(office::Aplicatie::Implicita), QStringLiteral("xdg-open"));
    EXPECT_EQ(office::argumentePentru(office::Aplicatie::Implicita, cale), QStringList{cale});
    EXPECT_EQ(office::programPentru(office::Aplicatie::Writer), QStringLiteral("soffice"));
    EXPECT_EQ(office::argumentePentru(office::Aplicatie::Writer, cale), (QStringList{QStringLiteral("--writer"), cale}));
}

TEST(OfficeLauncher, MissingFileAndProgramThatCannotStart)
{
    // The file is not written yet, so the first open must fail with kFileNotFound; the same path
    // is then written with a minimal RTF, so the next failure can only come from starting soffice.
    QTemporaryDir dir;
    const QString fisier = QDir(dir.path()).filePath(QStringLiteral("Disp.rtf"));
    office::EroareDeschidere eroare;
    EXPECT_FALSE(office::deschide(fisier, office::Aplicatie::Writer, &eroare));
    EXPECT_EQ(eroare.number, office::kFileNotFound);

    QFile f(fisier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 }");
    f.close();
    // The real starter, with a search path where no program lives.
    const QByteArray path = qgetenv("PATH");
    // PATH now names only the temporary directory, which holds no soffice; the old value is
    // restored before the checks, so later tests search the usual places.
    qputenv("PATH", dir.path().toLocal8Bit());
    const bool pornit = office::deschide(fisier, office::Aplicatie::Writer, &eroare);
    qputenv("PATH", path);
    EXPECT_FALSE(pornit);
    EXPECT_EQ(eroare.number, office::kCannotStart);
    EXPECT_EQ(eroare.source, QStringLiteral("soffice"));
    EXPECT_TRUE(eroare.description.startsWith(QStringLiteral("Programul soffice nu a putut fi pornit")));
}

TEST(OfficeLauncher, TheStarterReceivesTheAbsolutePath)
{
    QTemporaryDir dir;
    QFile f(QDir(dir.path()).filePath(QStringLiteral("Fisa.rtf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QStringList vazut;
    // The starter is replaced by one that records the program and arguments and reports success;
    // setLansator returns the previous starter, which is restored after the open.
    office::Lansator vechi = office::setLansator([&vazut](const QString& program, const QStringList& args, QString*) {
        vazut << program << args;
        return true;
    });
    EXPECT_TRUE(office::deschide(f.fileName(), office::Aplicatie::Implicita));
    office::setLansator(vechi);
    EXPECT_EQ(vazut, (QStringList{QStringLiteral("xdg-open"), QFileInfo(f).absoluteFilePath()}));
}

}  // namespace
