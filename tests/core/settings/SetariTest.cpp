/*
 * Checks how the settings are loaded from and written to the INI files of a fresh program folder.
 * LoadSetari reads setari416.ini, and setariapl.ini for AppWord alone, through the fixture's file
 * object. It fills the structure returned by core::setari(), and for some keys it writes the
 * default back when the value is missing or unusable. ScrieSetare updates the file and memory
 * together, while ScrieCaleBD and ScrieAfisSerieStatPlata touch only the file. The fixture resets
 * the settings before each test.
 */
#include "SettingsFixture.h"

#include "core/password/HashParola.h"
#include "core/password/Parola.h"

namespace {

using Setari = core_test::FolderProgram;

// With no files at all, the load must give the defaults and write back only some of them.
TEST_F(Setari, FirstStartWritesTheDefaultsBack)
{
    core::LoadSetari(*fisier);
    const core::Setari& s = core::setari();
    EXPECT_EQ(s.FontSize0, 10);
    EXPECT_EQ(s.FontName0, QStringLiteral("Times New Roman"));
    EXPECT_EQ(s.HeightRowStPlata, 36);
    EXPECT_EQ(s.SanatCateg, QStringLiteral("TAS"));
    EXPECT_EQ(s.SanatReprLegal, 1);
    EXPECT_EQ(s.AppWord, 1);
    EXPECT_EQ(s.AfisCereri, 1);
    EXPECT_EQ(s.LunaSetata, 1);
    EXPECT_EQ(s.AnSetat, 2008);
    EXPECT_TRUE(s.pass.isEmpty());
    EXPECT_TRUE(s.StrSat.isEmpty());
    EXPECT_EQ(s.FontB0, 0);

    // These are the keys the first load writes to setari416.ini, the three file names among them,
    // which have no field checked above.
    const struct { const char* sectiune; const char* cheie; const char* valoare; } scrise[] = {
        {"Fonturi", "FontSize0", "10"},          {"Fonturi", "FontName0", "Times New Roman"},
        {"Fisiere", "Anexa3", "Centralizator.xls"}, {"Fisiere", "Anexa4", "Statistica.xls"},
        {"Fisiere", "StatPlata", "StatPlata.xls"}, {"StPlata", "HeightRowStPlata", "36"},
        {"Sanatate", "SanatCateg", "TAS"},        {"Sanatate", "SanatReprLegal", "1"},
    };
    for (const auto& k : scrise)
        EXPECT_EQ(citeste(k.sectiune, k.cheie), QString::fromLatin1(k.valoare)) << k.cheie;
    // AppWord is written to setariapl.ini only, so the same key read from the default file comes
    // back empty.
    EXPECT_EQ(citeste("App", "AppWord", QStringLiteral("setariapl.ini")), QStringLiteral("1"));
    EXPECT_TRUE(citeste("App", "AppWord").isEmpty());
    // The raw bytes are searched because citeste reads a single key: neither the [Setari] section
    // nor pass or FontB0 may appear, although they have defaults in memory.
    const QByteArray fisier416 = continut(QStringLiteral("setari416.ini"));
    EXPECT_FALSE(fisier416.contains("[Setari]"));
    EXPECT_FALSE(fisier416.contains("pass"));
    EXPECT_FALSE(fisier416.contains("FontB0"));
}

// One stored value, what the setting holds after loading, and what the file holds then.
struct CazCitire {
    const char* sectiune;
    const char* cheie;
    const char* stocat;
    int inMemorie;
    const char* inFisier;
};

// Maps a case's key to its integer field so that one table can check several fields. An unknown
// key fails the test, and its -1 also fails the comparison.
int valoare(const core::Setari& s, const QString& cheie)
{
    if (cheie == u"FontSize0") return s.FontSize0;
    if (cheie == u"FontB0") return s.FontB0;
    if (cheie == u"LunaSetata") return s.LunaSetata;
    if (cheie == u"AnSetat") return s.AnSetat;
    if (cheie == u"HeightRowStPlata") return s.HeightRowStPlata;
    if (cheie == u"AfisCereri") return s.AfisCereri;
    if (cheie == u"SanatReprLegal") return s.SanatReprLegal;
    if (cheie == u"ReteaSetat") return s.ReteaSetat;
    ADD_FAILURE() << "no such case key";
    return -1;
}

TEST_F(Setari, NumbersFollowTheLeadingNumberRuleWithDefaults)
{
    // Traced example: "  2009.5" has its spaces skipped, and 2009.5 rounds half to even, giving
    // 2010, while the file keeps the text. Values that read as 0 take the default, and only some
    // keys write it back. Numbers past a field's range are held at its end, for example 70000
    // becomes 32767 for AnSetat and 300 becomes 255 for FontSize0.
    const CazCitire cazuri[] = {
        {"Fonturi", "FontSize0", "2.5", 2, "2.5"},   // halves to the even neighbour
        {"Fonturi", "FontSize0", "3.5", 4, "3.5"},
        {"Fonturi", "FontSize0", "12abc", 12, "12abc"},
        {"Fonturi", "FontSize0", "abc", 10, "10"},   // reads as 0: the default, written back
        {"Fonturi", "FontSize0", "0", 10, "10"},
        {"Fonturi", "FontSize0", "", 10, "10"},
        {"Fonturi", "FontSize0", "300", 255, "300"}, // outside a Byte: held at its end
        {"Fonturi", "FontB0", "1", 1, "1"},
        {"Fonturi", "FontB0", "255", 255, "255"},
        {"StPlata", "HeightRowStPlata", "abc", 36, "36"},
        {"Afisari", "AfisCereri", "0", 1, "0"},      // always 1, never written
        {"Setari", "LunaSetata", "0", 1, "0"},       // default not written back
        {"Setari", "LunaSetata", "7", 7, "7"},
        {"Setari", "AnSetat", "2011", 2011, "2011"},
        {"Setari", "AnSetat", "  2009.5", 2010, "  2009.5"},
        {"Setari", "AnSetat", "70000", 32767, "70000"},
        {"Sanatate", "SanatReprLegal", "2", 2, "2"},
        {"Generale", "ReteaSetat", "-1", 0, "-1"},
    };
    for (const CazCitire& c : cazuri) {
        // Reset on each pass so that a value left by the previous case cannot match the expected
        // one. The file is rewritten whole, so it holds only this case's key.
        core::resetSetari();
        scrieFisier(QStringLiteral("setari416.ini"),
                    QByteArray("[") + c.sectiune + "]\r\n" + c.cheie + "=" + c.stocat + "\r\n");
        core::LoadSetari(*fisier);
        EXPECT_EQ(valoare(core::setari(), QLatin1String(c.cheie)), c.inMemorie) << c.cheie << "=" << c.stocat;
        // The expected file text is trimmed, so the leading spaces of "  2009.5" do not count
        // against what the reader gives back.
        EXPECT_EQ(citeste(c.sectiune, c.cheie), QString::fromLatin1(c.inFisier).trimmed()) << c.cheie << "=" << c.stocat;
    }
}

// An empty SanatCateg takes "TAS" and writes it back, non-empty texts are kept as read, and
// AppWord comes from its own file.
TEST_F(Setari, TextsAreTakenAsReadAndEmptyOnesGetTheirDefault)
{
    scrieFisier(QStringLiteral("setari416.ini"),
                "[Sanatate]\r\nSanatCateg=\r\n[Generale]\r\nStrSat=str.\r\n[Fonturi]\r\nFontName0=Arial\r\n");
    scrieFisier(QStringLiteral("setariapl.ini"), "[App]\r\nAppWord=2\r\n");
    core::LoadSetari(*fisier);
    EXPECT_EQ(core::setari().SanatCateg, QStringLiteral("TAS"));
    EXPECT_EQ(citeste("Sanatate", "SanatCateg"), QStringLiteral("TAS"));
    EXPECT_EQ(core::setari().StrSat, QStringLiteral("str."));
    EXPECT_EQ(core::setari().FontName0, QStringLiteral("Arial"));
    EXPECT_EQ(core::setari().AppWord, 2);
}

// An AppWord found in setari416.ini is ignored. Its own file lacks it, so 1 is used and written
// there, while the 3 stays untouched.
TEST_F(Setari, AppWordMissingGoesToItsOwnFile)
{
    scrieFisier(QStringLiteral("setari416.ini"), "[App]\r\nAppWord=3\r\n");  // the wrong file
    core::LoadSetari(*fisier);
    EXPECT_EQ(core::setari().AppWord, 1);
    EXPECT_EQ(citeste("App", "AppWord", QStringLiteral("setariapl.ini")), QStringLiteral("1"));
    EXPECT_EQ(citeste("App", "AppWord"), QStringLiteral("3"));
}

// Each writer call sends the key to its own section and file, AppWord to setariapl.ini, and sets
// the field in memory at once.
TEST_F(Setari, WritersSetTheFileAndMemoryTogether)
{
    core::LoadSetari(*fisier);
    core::ScrieSetare(QStringLiteral("FontSize0"), 12);
    core::ScrieSetare(QStringLiteral("SanatCateg"), QStringLiteral("ACC"));
    core::ScrieSetare(QStringLiteral("AppWord"), 2);
    core::ScrieSetare(QStringLiteral("LunaSetata"), 5);
    core::ScrieSetare(QStringLiteral("AnSetat"), 2010);
    EXPECT_EQ(core::setari().FontSize0, 12);
    EXPECT_EQ(core::setari().SanatCateg, QStringLiteral("ACC"));
    EXPECT_EQ(core::setari().AppWord, 2);
    EXPECT_EQ(core::setari().LunaSetata, 5);
    EXPECT_EQ(core::setari().AnSetat, 2010);
    EXPECT_EQ(citeste("Fonturi", "FontSize0"), QStringLiteral("12"));
    EXPECT_EQ(citeste("Sanatate", "SanatCateg"), QStringLiteral("ACC"));
    EXPECT_EQ(citeste("App", "AppWord", QStringLiteral("setariapl.ini")), QStringLiteral("2"));
    EXPECT_EQ(citeste("Setari", "LunaSetata"), QStringLiteral("5"));
    EXPECT_EQ(citeste("Setari", "AnSetat"), QStringLiteral("2010"));
}

// The unknown key is rejected before anything is written, so not even the settings file gets
// created.
TEST_F(Setari, UnknownKeyIsRefusedWithoutWriting)
{
    EXPECT_THROW(core::ScrieSetare(QStringLiteral("FontSize1"), 12), std::invalid_argument);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("setari416.ini"))));
}

// CaleBD is set in memory first to show that the file-only writer leaves it as it was.
TEST_F(Setari, FileOnlyWritersLeaveMemoryAlone)
{
    core::globale().CaleBD = QStringLiteral("/vechi");
    core::ScrieCaleBD(QStringLiteral("/date/noi"));
    core::ScrieAfisSerieStatPlata(1);
    EXPECT_EQ(core::globale().CaleBD, QStringLiteral("/vechi"));
    EXPECT_EQ(citeste("Generale", "CaleBD"), QStringLiteral("/date/noi"));
    EXPECT_EQ(citeste("Generale", "AfisSerieStatPlata"), QStringLiteral("1"));
}

// The plain text stored in the file is replaced by its hash during the load, and memory holds the
// same hash. The check is exact: a different case or a trailing space fails.
TEST_F(Setari, PlainPasswordIsStoredHashedAtLoad)
{
    scrieFisier(QStringLiteral("setari416.ini"), "[Generale]\r\npass=Secret 1\r\n");
    core::LoadSetari(*fisier);
    const QString stocat = citeste("Generale", "pass");
    EXPECT_TRUE(core::esteFormaHash(stocat));
    EXPECT_EQ(core::setari().pass, stocat);
    EXPECT_FALSE(continut(QStringLiteral("setari416.ini")).contains("Secret"));
    EXPECT_TRUE(core::VerificaParola(QStringLiteral("Secret 1")));
    EXPECT_FALSE(core::VerificaParola(QStringLiteral("secret 1")));
    EXPECT_FALSE(core::VerificaParola(QStringLiteral("Secret 1 ")));
}

// A value already in hash form is stored and kept unchanged, not hashed a second time.
TEST_F(Setari, HashedPasswordIsKeptAsStored)
{
    const QString hash = core::hashParola(QStringLiteral("abc"), 1000);
    scrieFisier(QStringLiteral("setari416.ini"), "[Generale]\r\npass=" + hash.toLatin1() + "\r\n");
    core::LoadSetari(*fisier);
    EXPECT_EQ(core::setari().pass, hash);
    EXPECT_EQ(citeste("Generale", "pass"), hash);
}

}  // namespace
