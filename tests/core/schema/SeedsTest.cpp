/*
 * Exercises the loaders that fill ListaVenituri and Bife from venituri.txt and bife.txt in a
 * folder, where line n holds the text for code n. It also covers IncarcaDateGen, which adds code
 * rows to DateGen. A text loader whose table is not yet full first shows the table's row count. It
 * then inserts only the codes still missing and reports a missing or short file. The loaders run
 * on every start, so the tests check that repeated runs add no duplicates. The decoding and
 * line-splitting helpers the loaders use are tested directly.
 */
#include "SchemaFixture.h"
#include "support/ScriptedPrompts.h"
#include "core/schema/SeedFile.h"
#include "core/schema/Seeds.h"
#include "core/schema/Upgrade.h"
#include "platform/db/RecordSet.h"

using namespace core::schema;
using testing_support::ScriptedPrompts;

namespace {

class SeedsTest : public schema_test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        // The two seeded tables are created here with their code and text columns, so the loaders
        // find empty tables to fill.
        CreeazaSchemaDeBaza(*bd);
        bd->createTable(QStringLiteral("ListaVenituri"), {{QStringLiteral("CodVenit"), db::FieldType::Byte, 0},
                                                          {QStringLiteral("Denumire"), db::FieldType::Memo, 0}});
        bd->createTable(QStringLiteral("Bife"), {{QStringLiteral("NrBifa"), db::FieldType::Byte, 0},
                                                 {QStringLiteral("Denumire"), db::FieldType::Text, 255}});
    }

    // Builds n lines with CRLF endings, e.g. randuri(2) gives "rand 1\r\nrand 2\r\n", so line n
    // carries the expected text of code n.
    static QByteArray randuri(int n, const char* prefix = "rand ") {
        QByteArray text;
        for (int i = 1; i <= n; ++i) text += prefix + QByteArray::number(i) + "\r\n";
        return text;
    }

    // The table and field names are formatted into the query, while the code is bound as a
    // parameter.
    QString denumire(const QString& tabela, const QString& camp, int cod) {
        return bd->scalar(QStringLiteral("SELECT Denumire FROM %1 WHERE %2 = ?").arg(tabela, camp), {cod}).toString();
    }
};

// With no file the loaders insert nothing, so the same two messages per table come back on every
// start.
TEST_F(SeedsTest, MissingFileShowsBothMessagesAtEveryStartAndLeavesTheTableEmpty) {
    for (int start = 0; start < 2; ++start) {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("In tabela ListaVenituri exista 0 randuri"))
            .expectMessage(QStringLiteral("Fisierul Venituri.txt nu exista in ") + folder())
            .expectMessage(QStringLiteral("In tabela Bife exista 0 randuri"))
            .expectMessage(QStringLiteral("Fisierul bife.txt nu exista in ") + folder());
        IncarcaListaVenituri(*bd, folder());
        IncarcaBife(*bd, folder());
        // The missing-file text names Venituri.txt with a capital letter, whatever case the loader
        // looks for.
        ASSERT_EQ(prompts.seen().size(), 4u);
        EXPECT_EQ(prompts.seen()[1].text, QStringLiteral("Fisierul Venituri.txt nu exista in ") + folder());
    }
    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM ListaVenituri")), 0);
}

TEST_F(SeedsTest, FileNamesAreFoundWhateverTheirLetterCase) {
    // The names differ in case from venituri.txt and bife.txt, yet all 80 and 29 lines are loaded.
    scrieFisier(QStringLiteral("Venituri.txt"), randuri(80));
    scrieFisier(QStringLiteral("BIFE.TXT"), randuri(29));
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("In tabela ListaVenituri exista 0 randuri"))
        .expectMessage(QStringLiteral("In tabela Bife exista 0 randuri"));
    IncarcaListaVenituri(*bd, folder());
    IncarcaBife(*bd, folder());
    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM ListaVenituri")), 80);
    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM Bife")), 29);
    EXPECT_EQ(denumire(QStringLiteral("Bife"), QStringLiteral("NrBifa"), 29), QStringLiteral("rand 29"));
}

TEST_F(SeedsTest, LinesAreStoredUnchangedWithBlanksQuotesAndRomanianLetters) {
    QByteArray text = randuri(28);
    // The last line keeps its leading and trailing blanks and both kinds of quotes, and needs no
    // terminator to be read.
    text += "  \"Teren\" 'arabil'  ";  // line 29, no terminator
    scrieFisier(QStringLiteral("bife.txt"), text);
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("In tabela Bife exista 0 randuri"));
    IncarcaBife(*bd, folder());
    EXPECT_EQ(denumire(QStringLiteral("Bife"), QStringLiteral("NrBifa"), 29), QStringLiteral("  \"Teren\" 'arabil'  "));
}

TEST_F(SeedsTest, WindowsCodePageFilesAreReadAsSuchAndUtf8AsUtf8) {
    // "Păduri" and "Ştiinţă" in Windows-1250 bytes, then the same in UTF-8 with a byte order mark.
    EXPECT_EQ(decodeazaText(QByteArray("P\xE3" "duri \xAA" "tiin\xFE\xE3")), QStringLiteral(u"Păduri Ştiinţă"));
    EXPECT_EQ(decodeazaText(QByteArray("\xEF\xBB\xBF" "P\xC4\x83" "duri")), QStringLiteral(u"Păduri"));
    // CRLF and LF both end a line. A terminator at the very end adds no empty last line, while an
    // empty line in the middle is kept.
    EXPECT_EQ(randuriText("a\r\nb\nc\r\n"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(randuriText("a\r\n\r\nc"), (QStringList{"a", "", "c"}));
}

TEST_F(SeedsTest, PartlyFilledTableGetsOnlyItsMissingCodesFromTheLinesOfThoseNumbers) {
    for (int cod = 1; cod <= 40; ++cod)
        bd->execute(QStringLiteral("INSERT INTO ListaVenituri (CodVenit, Denumire) VALUES (?, ?)"),
                    {cod, QStringLiteral("text vechi %1").arg(cod)});
    scrieFisier(QStringLiteral("venituri.txt"), randuri(80));
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("In tabela ListaVenituri exista 40 randuri"));
        IncarcaListaVenituri(*bd, folder());
    }
    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM ListaVenituri")), 80);
    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(DISTINCT CodVenit) FROM ListaVenituri")), 80);
    EXPECT_EQ(denumire(QStringLiteral("ListaVenituri"), QStringLiteral("CodVenit"), 40), QStringLiteral("text vechi 40"));
    EXPECT_EQ(denumire(QStringLiteral("ListaVenituri"), QStringLiteral("CodVenit"), 41), QStringLiteral("rand 41"));
    // With all 80 codes present, the loader shows no message at all, not even the row count.
    ScriptedPrompts niciunMesaj;
    IncarcaListaVenituri(*bd, folder());
}

TEST_F(SeedsTest, ShortFileInsertsWhatItHasAndSaysSo) {
    scrieFisier(QStringLiteral("bife.txt"), randuri(10));
    {
        ScriptedPrompts prompts;
        // A file of 10 lines fills codes 1 to 10 and reports how many lines it had out of the 29
        // expected.
        prompts.expectMessage(QStringLiteral("In tabela Bife exista 0 randuri"))
            .expectMessage(QStringLiteral("Fisierul bife.txt are doar 10 randuri din 29"));
        IncarcaBife(*bd, folder());
    }
    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM Bife")), 10);

    // A later start with the full file completes the table from the lines it lacked.
    scrieFisier(QStringLiteral("bife.txt"), randuri(29, "nou "));
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("In tabela Bife exista 10 randuri"));
        IncarcaBife(*bd, folder());
    }
    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM Bife")), 29);
    EXPECT_EQ(denumire(QStringLiteral("Bife"), QStringLiteral("NrBifa"), 10), QStringLiteral("rand 10"));
    EXPECT_EQ(denumire(QStringLiteral("Bife"), QStringLiteral("NrBifa"), 11), QStringLiteral("nou 11"));
}

TEST_F(SeedsTest, CodeRowsAreAddedOnlyWhereTheirPairIsMissing) {
    // Two rows already use the pairs (30, 2) and (1, 7) with other content. The loader must leave
    // them as they are and add only the missing pairs.
    bd->execute(QStringLiteral("INSERT INTO DateGen (Denumire, Tip, DataID, Continut, Ordine) VALUES "
                               "('TIPACT', 30, 2, 'Alt text', 9), ('STATUT', 1, 7, 'Modificat', 70)"));
    IncarcaDateGen(*bd);
    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM DateGen")), 12);
    EXPECT_EQ(bd->scalar(QStringLiteral("SELECT Continut FROM DateGen WHERE Tip = 30 AND DataID = 2")).toString(),
              QStringLiteral("Alt text"));
    EXPECT_EQ(bd->scalar(QStringLiteral("SELECT Ordine FROM DateGen WHERE Tip = 1 AND DataID = 7")).toInt(), 70);
    // A pair that was missing, such as (31, 3), is added with its name, content and order.
    db::RecordSet rs(*bd, QStringLiteral("SELECT * FROM DateGen WHERE Tip = 31 AND DataID = 3"));
    ASSERT_FALSE(rs.EOF());
    EXPECT_EQ(rs.value(QStringLiteral("Denumire")).toString(), QStringLiteral("RESEDINTA_DISP"));
    EXPECT_EQ(rs.value(QStringLiteral("Continut")).toString(), QStringLiteral("CARE LOCUIESTE IN"));
    EXPECT_EQ(rs.value(QStringLiteral("Ordine")).toInt(), 3);
    // A second run finds every pair present, so the count stays at 12.
    IncarcaDateGen(*bd);
    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM DateGen")), 12);
}

}  // namespace
