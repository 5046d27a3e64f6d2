// The template engine: the split at the last marker, the one-pass replacement with RTF
// escaping, the assembled document, and the reading of a template with its messages.
#include "DocumentsFixture.h"

#include "documents/Inlocuire.h"
#include "documents/Sablon.h"
#include "platform/files/WholeRead.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

using namespace documents;
using doctest::DocumentsTest;

namespace {

const QByteArray Marcaj(MarcajListaText);
const QByteArray Antet = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}{\\*\\pnseclvl1\\pnucrm{\\pntxta )}}";

TEST(SablonSplit, CutsAtTheLastMarkerAndAtTheDocumentsClosingBrace)
{
    struct Case {
        const char* name;
        QByteArray text;
        QByteArray antet;
        QByteArray corp;
    };
    const QByteArray doiMarcaje = "{\\rtf1{\\*\\pnseclvl1{\\pntxta )}}{\\*\\pnseclvl2{\\pntxta )}}";
    const Case cases[] = {
        {"one marker, CR LF at the end", Antet + "\\par #Nume#\\par\r\n}\r\n", Antet, "\\par #Nume#\\par\r\n"},
        {"same template, LF only", Antet + "\\par #Nume#\\par\r\n}\n", Antet, "\\par #Nume#\\par\r\n"},
        {"same template, no line end", Antet + "\\par #Nume#\\par\r\n}", Antet, "\\par #Nume#\\par\r\n"},
        {"blank lines after the closing brace", Antet + "\\par #Nume#\\par\r\n}\r\n\r\n\r\n", Antet,
         "\\par #Nume#\\par\r\n"},
        {"NUL bytes after the closing brace", Antet + "\\par #Nume#}" + QByteArray(3, '\0'), Antet, "\\par #Nume#"},
        {"an end-of-file mark after the line end", Antet + "\\par #Nume#}\r\n\x1A", Antet, "\\par #Nume#"},
        {"NULs, then the end-of-file mark", Antet + "\\par #Nume#}\r\n" + QByteArray(2, '\0') + "\x1A", Antet,
         "\\par #Nume#"},
        {"several markers: the last one", doiMarcaje + "\\par body}", doiMarcaje, "\\par body"},
        {"nothing after the marker", Antet + "}", Antet, ""},
        {"inner groups in the body", Antet + "\\par {\\b #Nume#}{\\i x}\\par sfarsit\r\n}\r\n", Antet,
         "\\par {\\b #Nume#}{\\i x}\\par sfarsit\r\n"},
        {"escaped braces are text", Antet + "\\par \\{a\\} \\\\}", Antet, "\\par \\{a\\} \\\\"},
        {"binary data holding braces", Antet + "{\\pict\\bin4 }}{{}#Nume#}", Antet, "{\\pict\\bin4 }}{{}#Nume#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Sablon> s = imparteSablon(c.text);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->antet, c.antet);
        EXPECT_EQ(s->corp, c.corp);
    }
    EXPECT_FALSE(imparteSablon("{\\rtf1 no marker here}").has_value());
}

// A template that does not end in its document's closing brace after the marker is refused, so
// no document is written with its body cut short.
TEST(SablonSplit, ATemplateThatDoesNotEndInItsClosingBraceIsRefused)
{
    const char* cases[] = {
        "\\par #Nume#\\par\r\n",                   // the final brace missing: the marker's brace is no end
        "\\par {\\b #Nume#} dupa grup\\par\r\n",     // nor is the last inner group's
        "\\par {\\b #Nume#\\par}\r\n",               // the inner group closes, the document not
        "\\par #Nume#}\r\ntext dupa document\r\n",    // text after the document
        "\\par #Nume#}}\r\n",                       // a brace closing nothing
        "\\par \\}",                                 // an escaped brace closes nothing
        "\\par #Nume#}\x1A\\par x",                    // text after the end-of-file mark
    };
    for (const char* corp : cases) {
        SCOPED_TRACE(corp);
        EXPECT_FALSE(imparteSablon(Antet + corp).has_value());
    }
    // The document closing inside the preamble, before the marker.
    EXPECT_FALSE(imparteSablon("{\\rtf1}{\\*\\pnseclvl1{\\pntxta )}}\\par x}").has_value());
}

TEST(SablonReplace, EveryOccurrenceOncePlaceholdersAtTheEdgesCaseSensitive)
{
    const TabelInlocuiri tabel{{"#Nume#", "Pop"}, {"#Data#", "07.03.2008"}, {"#DataDisp#", "01.04.2008"}};
    struct Case {
        const char* name;
        QByteArray corp;
        QByteArray rezultat;
    };
    const Case cases[] = {
        {"at the start and the end", "#Nume# si #Nume#", "Pop si Pop"},
        {"three times", "#Nume##Nume#-#Nume#", "PopPop-Pop"},
        {"other case stays", "#nume# #NUME#", "#nume# #NUME#"},
        {"a longer name is not a shorter one", "#DataDisp# #Data#", "01.04.2008 07.03.2008"},
        {"not in the table", "#Alt# #Nume", "#Alt# #Nume"},
        {"nothing to replace", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inlocuieste(c.corp, tabel), c.rezultat);
    }
}

TEST(SablonReplace, ValuesAreEscapedAndNeverScannedAgain)
{
    // A value that holds braces, a backslash, another placeholder's name and Romanian letters.
    const QString valoare = QStringLiteral("{a}\\b #Data# \u0219i \u0103\u00ee\u021b");
    const TabelInlocuiri tabel{{"#Motiv#", valoare}, {"#Data#", "DATA"}};
    const QByteArray rezultat = inlocuieste("[#Motiv#] #Data#", tabel);
    EXPECT_EQ(rezultat, QByteArray("[\\{a\\}\\\\b #Data# {\\uc1\\u537s}i {\\uc1\\u259a\\u238i\\u539t}] DATA"));
    EXPECT_TRUE(doctest::acoladeEchilibrate("{" + rezultat + "}"));
    // Line ends become line breaks; other control characters are dropped.
    EXPECT_EQ(textRtf(QStringLiteral("a\r\nb\nc\td\x01")), QByteArray("a\\line b\\line c\\tab d"));
    // Outside the 16-bit signed range the escape goes negative, as RTF readers expect.
    EXPECT_EQ(textRtf(QStringLiteral("\ufb01")), QByteArray("{\\uc1\\u-1279?}"));
}

TEST(SablonAssemble, HeaderBodiesAndClosingBrace)
{
    EXPECT_EQ(asambleaza("{H", {"a"}), QByteArray("{Ha}"));
    EXPECT_EQ(asambleaza("{H", {"a", "b", "c"}), QByteArray("{Ha\\page b\\page c}"));
}

TEST_F(DocumentsTest, LoadSablonMessagesForAMissingFileAndAMissingMarker)
{
    Sablon s;
    const QString lipsa = QDir(folderBD()).filePath(QStringLiteral("acte/nimic.rtf"));
    {
        testing_support::ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Fisierul ") + lipsa + QStringLiteral(" nu exita"));
        EXPECT_FALSE(LoadSablon(lipsa, s));
    }
    const QString gresit = QDir(folderBD()).filePath(QStringLiteral("acte/gresit.rtf"));
    QFile f(gresit);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 fara marcaj #Nume#}\r\n");
    f.close();
    {
        testing_support::ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Fisierul sablon are format gresit. Sunati la tel: 0700-000000"));
        EXPECT_FALSE(LoadSablon(gresit, s));
    }
    // A template cut short after its marker gets the same message, and nothing to fill.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Antet + "\\par {\\b #Nume#} rest\\par\r\n");
    f.close();
    {
        testing_support::ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Fisierul sablon are format gresit. Sunati la tel: 0700-000000"));
        EXPECT_FALSE(LoadSablon(gresit, s));
    }
    // The template is found whatever the case of its name on disk.
    ASSERT_TRUE(QFile::rename(QDir(folderBD()).filePath(QStringLiteral("acte/fisa.rtf")),
                              QDir(folderBD()).filePath(QStringLiteral("acte/FISA.RTF"))));
    ASSERT_TRUE(LoadSablon(caleSablon(QStringLiteral("fisa.rtf")), s));
    EXPECT_TRUE(s.antet.endsWith(Marcaj));
    EXPECT_TRUE(s.corp.contains("##nume##"));
}

// A template that cannot be read to its last byte (the disk or share of the database lost as it
// is read) gets the reason, not the wrong-format message that sends the clerk to the telephone.
TEST_F(DocumentsTest, LoadSablonSaysWhyATemplateCouldNotBeReadWhole)
{
    const QString cale = caleSablon(QStringLiteral("fisa.rtf"));
    files::setReadFaultHook([](qint64 done) { return done > 0 ? ESTALE : 0; });
    Sablon s;
    bool citit = true;
    {
        testing_support::ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Fisierul sablon ") + cale
                        + QStringLiteral(" nu poate fi citit (legatura cu discul din retea s-a pierdut)"));
        citit = LoadSablon(cale, s);
    }
    files::setReadFaultHook(nullptr);
    EXPECT_FALSE(citit);
    EXPECT_TRUE(s.antet.isEmpty());
}

// Each default template holds the marker, every placeholder its document fills, and opens as a
// well-formed RTF document.
TEST(DefaultTemplates, HoldTheMarkerAndEveryPlaceholder)
{
    const QStringList fisa{"##n##", "##datac##", "##nrmembrii##", "##venit1##", "##venit2##", "##venit3##",
                           "##venitt##", "##vmg##", "##dif##", "##cuant##", "##maj##", "##ore##",
                           "##data##", "##nume##", "##prenume##", "##cnp##"};
    const QStringList dispozitie{"#COD#", "#Judet#", "#CodFiscal#", "#Localitate#", "#Primar#", "#secretar#",
                                 "#NrC#", "#DataC#", "#suma#", "#Nume#", "#sex#", "#cnp#", "#Adresa#",
                                 "#DinData#", "#TipPlata#", "#PlataDet#", "#PerPl#", "#Motiv#", "#Nr#",
                                 "#DataDisp#", "#tipdom#", "#Data#"};
    QStringList raport{"#T1#", "#T2#", "#T3#", "#T4#", "#T5#", "#T6#", "#T7#", "#T8#", "#T9#", "#D1L7#", "#D2L7#",
                       "#D3L7#", "#D4L7#", "#PRIMARIA#", "#JUDET#", "#PRIMAR#", "#DATA#", "#Data#", "#Luna#",
                       "#Anul#", "#Intocmit#"};
    for (int r = 1; r <= 6; ++r)
        for (const char* p : {"#CL", "#CLC", "#C1L", "#C2L", "#CLA", "#C3L", "#C4L", "#C5L", "#C6L", "#D1L", "#D2L",
                              "#D3L", "#D4L"})
            raport << QLatin1String(p) + QString::number(r) + u'#';
    const std::pair<const char*, QStringList> sabloane[] = {
        {"fisa.rtf", fisa},           {"acordare.rtf", dispozitie},   {"respingere.rtf", dispozitie},
        {"modificare.rtf", dispozitie}, {"suspendare.rtf", dispozitie}, {"incetare.rtf", dispozitie},
        {"raport.rtf", raport},
    };
    for (const auto& [nume, marcaje] : sabloane) {
        SCOPED_TRACE(nume);
        const QByteArray text = doctest::sablonImplicit(QLatin1String(nume));
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(doctest::acoladeEchilibrate(text));
        const std::optional<Sablon> s = imparteSablon(text);
        ASSERT_TRUE(s.has_value());
        for (const QString& m : marcaje)
            EXPECT_TRUE(s->corp.contains(m.toLatin1())) << m.toStdString();
    }
    for (const char* gol : {"CerereGol.rtf", "AnchetaGol.rtf"})
        EXPECT_TRUE(doctest::acoladeEchilibrate(doctest::sablonImplicit(QLatin1String(gol)))) << gol;
}

// The filled document is read by the word processor: the values come out as text, Romanian
// letters and braces included.
TEST(SablonLibreOffice, FilledDocumentConvertsToTextHoldingTheValues)
{
    if (doctest::caleSoffice().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: scripts/install-deps.sh installs libreoffice-writer";
    const std::optional<Sablon> s = imparteSablon(doctest::sablonImplicit(QStringLiteral("acordare.rtf")));
    ASSERT_TRUE(s.has_value());
    const QString nume = QStringLiteral("\u0218tef\u0103nescu {Ion} \\ #Nr#");
    const QByteArray document = asambleaza(
        s->antet, {inlocuieste(s->corp, {{"#Nume#", nume}, {"#Nr#", "123"}, {"#Localitate#", "Lunca"}})});
    ASSERT_TRUE(doctest::acoladeEchilibrate(document));
    QTemporaryDir dir;
    const QString rtf = QDir(dir.path()).filePath(QStringLiteral("Disp.rtf"));
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(document);
    f.close();
    QString eroare;
    ASSERT_TRUE(doctest::convertesteCuLibreOffice({rtf}, QStringLiteral("txt:Text (encoded):UTF8"), dir.path(), &eroare))
        << eroare.toStdString();
    QFile txt(QDir(dir.path()).filePath(QStringLiteral("Disp.txt")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(txt.readAll());
    EXPECT_TRUE(text.contains(nume)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("DISPOZI\u021aIA NR. 123"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("PRIM\u0102RIA Lunca"))) << text.toStdString();
}

}  // namespace
