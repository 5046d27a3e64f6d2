/*
 * Checks that VerificaBD reports the database as reachable only when a file named NumeBD exists in
 * the folder CaleBD. In every other case it returns false after the scripted message. Both values
 * are global state read by the routine, so each case sets them before the call.
 */
#include "../settings/SettingsFixture.h"

#include "core/routines/VerificaBD.h"
#include "support/ScriptedPrompts.h"

using testing_support::ScriptedPrompts;

namespace {

using VerificaBD = core_test::FolderProgram;

TEST_F(VerificaBD, ReachableOnlyWhenTheFileIsThere)
{
    core::globale().NumeBD = QStringLiteral("Tarvolin.mdb");
    const struct { QString cale; bool bd; const char* mesaj; } cazuri[] = {
        {dir.path(), true, nullptr},
        {dir.path(), false, "Baza de date nu a fost gasita. Probabil nu functioneaza reteaua. Verificati!"},
        {dir.filePath(QStringLiteral("lipsa")), false,
         "Locatia bazei de date nu e corecta. Probabil nu functioneaza reteaua. Verificati!"},
    };
    for (const auto& c : cazuri) {
        // The file is removed before every case, so a file written for an earlier case cannot make
        // a later one reachable.
        QFile::remove(dir.filePath(QStringLiteral("Tarvolin.mdb")));
        if (c.bd)
            scrieFisier(QStringLiteral("Tarvolin.mdb"), "x");
        // The third case points at a subfolder that is never created, which the routine reports
        // with the location message rather than the missing-file one.
        core::globale().CaleBD = c.cale;
        ScriptedPrompts script;
        if (c.mesaj)
            script.expectMessage(QString::fromLatin1(c.mesaj));
        EXPECT_EQ(core::VerificaBD(), c.mesaj == nullptr) << c.cale.toStdString();
    }
}

TEST_F(VerificaBD, AFolderInPlaceOfTheFileGivesTheLibraryMessageOnly)
{
    core::globale().NumeBD = QStringLiteral("Tarvolin.mdb");
    core::globale().CaleBD = dir.path();
    // A folder carries the database's name but is no file, so the check fails with a single prompt
    // and the routine adds no message of its own.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Tarvolin.mdb")));
    ScriptedPrompts script;
    script.expectMessage(QString());  // the library's own message, titled by the library
    EXPECT_FALSE(core::VerificaBD());
    EXPECT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen().at(0).title, QStringLiteral("Kelbrix"));
}

}  // namespace
