// clsFile's settings-file keys.
#include "KelbrixFixture.h"

using namespace kelbrix_test;

namespace {

// The settings file is only named here, not created, so the write tests start from a missing file.
class IniKeys : public KelbrixTest {
protected:
    void SetUp() override
    {
        KelbrixTest::SetUp();
        file = com::createFile();
        ASSERT_TRUE(file);
        ini = path("setari416.ini");
    }
    com::Ptr<kelbrix::_clsFile> file;
    QString ini;
};

// Sections and keys match without letter case and with blanks trimmed, inside brackets and before
// the equals sign. Values lose surrounding blanks and their double quotes. A missing key, section
// or file gives empty text, and a comment line never counts as a key.
TEST_F(IniKeys, ReadFindsSectionAndKeyWithoutCaseOrBlanks)
{
    writeBytes(ini,
               "; comentariu\r\n"
               "[Generale]\r\n"
               "CaleBD=/srv/date\r\n"
               "  Spatii  =  cu blancuri  \r\n"
               "Citat=\"intre ghilimele\"\r\n"
               "Gol=\r\n"
               "[ Alta ]\r\n"
               "CaleBD=alta\r\n");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"Generale", "CaleBD", "/srv/date"},
        {"GENERALE", "calebd", "/srv/date"},
        {"Generale", "spatii", "cu blancuri"},
        {"Generale", "Citat", "intre ghilimele"},
        {"Generale", "Gol", ""},
        {"alta", "CaleBD", "alta"},
        {"Generale", "Lipsa", ""},
        {"Lipsa", "CaleBD", ""},
        {"Generale", "; comentariu", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(file->ReadKeyINI(ini, c.section, c.key), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(file->ReadKeyINI(path("lipsa.ini"), "Generale", "CaleBD"), QString());
}

// A 300-character value is written without complaint but reads back cut to 254. Exactly 254
// characters come back whole, so 254 is the read limit.
TEST_F(IniKeys, ReadCutsALongValueTo254Characters)
{
    const QString longValue = QString(300, u'a');
    ASSERT_NE(file->WriteKeyINI(ini, "S", "K", longValue), 0);
    EXPECT_EQ(file->ReadKeyINI(ini, "S", "K"), QString(254, u'a'));
    ASSERT_NE(file->WriteKeyINI(ini, "S", "K", QString(254, u'b')), 0);
    EXPECT_EQ(file->ReadKeyINI(ini, "S", "K"), QString(254, u'b'));
}

// A missing file is created holding the section header and the key, each line ending in CRLF.
TEST_F(IniKeys, WriteCreatesAMissingFileWithSectionAndKey)
{
    EXPECT_NE(file->WriteKeyINI(ini, "Generale", "CaleBD", "/srv/date"), 0);
    EXPECT_EQ(fileBytes(ini), QByteArray("[Generale]\r\nCaleBD=/srv/date\r\n"));
    EXPECT_EQ(file->ReadKeyINI(ini, "Generale", "CaleBD"), "/srv/date");
}

// A key found without letter case is rewritten in place with the caller's spelling (caleBD becomes
// CaleBD), while the section header keeps the file's spelling. A new key goes after its section's
// last key, before the blank line, and a new section goes at the end. Comments and lines without
// an equals sign stay as they were.
TEST_F(IniKeys, WriteKeepsOtherLinesAndReplacesInPlace)
{
    writeBytes(ini,
               "; pastrat\r\n"
               "[generale]\r\n"
               "caleBD=veche\r\n"
               "linie fara egal\r\n"
               "Alta=1\r\n"
               "\r\n"
               "[Fonturi]\r\n"
               "Font=Arial\r\n");
    EXPECT_NE(file->WriteKeyINI(ini, "Generale", "CaleBD", "noua"), 0);  // existing key, other case
    EXPECT_NE(file->WriteKeyINI(ini, "GENERALE", "Nou", "2"), 0);        // new key in existing section
    EXPECT_NE(file->WriteKeyINI(ini, "Setari", "Pass", "x"), 0);         // new section
    EXPECT_EQ(fileBytes(ini), QByteArray("; pastrat\r\n"
                                         "[generale]\r\n"
                                         "CaleBD=noua\r\n"
                                         "linie fara egal\r\n"
                                         "Alta=1\r\n"
                                         "Nou=2\r\n"
                                         "\r\n"
                                         "[Fonturi]\r\n"
                                         "Font=Arial\r\n"
                                         "[Setari]\r\n"
                                         "Pass=x\r\n"));
}

// A Windows-1250 file is read as such. After one key is written, the whole file is stored in
// UTF-8, including the line that was not touched.
TEST_F(IniKeys, Windows1250FileIsReadAndRewrittenInUtf8)
{
    writeBytes(ini, "[Primarie]\r\nNume=Bac\xe3u\r\nJudet=Ia\xbai\r\n");
    EXPECT_EQ(file->ReadKeyINI(ini, "Primarie", "Nume"), QString::fromUtf8("Bac\xc4\x83u"));
    EXPECT_NE(file->WriteKeyINI(ini, "Primarie", "Nume", QString::fromUtf8("Pite\xc8\x99ti")), 0);
    EXPECT_EQ(fileBytes(ini), QByteArray("[Primarie]\r\nNume=Pite\xc8\x99ti\r\nJudet=Ia\xc5\x9fi\r\n"));
    EXPECT_EQ(file->ReadKeyINI(ini, "Primarie", "Judet"), QString::fromUtf8("Ia\xc5\x9fi"));
}

// Each refusal returns 0 and shows nothing: a missing folder, a folder given as the file, a value
// with line breaks, and a key holding an equals sign. Because every write was refused, the
// settings file was never created.
TEST_F(IniKeys, WriteReportsFailureOnlyThroughItsResult)
{
    testing_support::ScriptedPrompts prompts;  // nothing may be shown
    EXPECT_EQ(file->WriteKeyINI(path("nofolder/x.ini"), "S", "K", "v"), 0);
    EXPECT_EQ(file->WriteKeyINI(dir.path(), "S", "K", "v"), 0);  // a folder
    // A line break would plant keys of its own.
    EXPECT_EQ(file->WriteKeyINI(ini, "S", "K", "v\r\n[Generale]\r\nCaleBD=/alt"), 0);
    EXPECT_EQ(file->WriteKeyINI(ini, "S", "K=L", "v"), 0);
    EXPECT_FALSE(QFile::exists(ini));
}

}  // namespace
