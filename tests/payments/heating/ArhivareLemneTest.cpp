/*
 * Tests the archiving command for the heating-aid situation. Each test seeds applications through
 * the LemneTest fixture, builds a situation with construiesteSituatie and collects its application
 * ids with ids. It passes those ids to comandaArhivare while a ScriptedPrompts object plays the
 * clerk's answers in order. The checks then read the Centralizatoare and Cereri tables directly,
 * to see whether an archive row was written and which applications carry its CentralizatorID. A
 * marked application drops out of the next build, so construieste is called again after archiving
 * to confirm that.
 */
#include "LemneFixture.h"

#include "payments/heating/ArhivareLemne.h"
#include "payments/heating/SituatieLemne.h"

using namespace payments::heating;
using heating_test::LemneTest;
using testing_support::ScriptedPrompts;

namespace {

// Collects the cerereId of each row in the situation's own order; the archive command is given
// this list rather than the situation itself.
std::vector<int> ids(const SituatieLemne& s)
{
    std::vector<int> r;
    for (const RandLemne& rand : s.randuri)
        r.push_back(rand.cerereId);
    return r;
}

}  // namespace

class ArhivareTest : public LemneTest {
protected:
    // Every build here uses 5 months, no decision number and 28 January 2008; the archive date
    // checked later, 14 March 2008, is not this date.
    SituatieLemne construieste() { return construiesteSituatie(baza(), 5, QString(), QDate(2008, 1, 28), {}, {}); }
    int centralizatoare() { return numar(QStringLiteral("Centralizatoare")); }
};

TEST_F(ArhivareTest, ArchivesTheSituationAndMarksItsApplicationsSoTheNextBuildLeavesThemOut)
{
    treiCereri();
    const SituatieLemne s = construieste();
    // Of the five seeded applications only ids 1, 2 and 5 (states 2, 1 and 6) are listed; id 3
    // with state 4 and id 4 with no state are not.
    ASSERT_EQ(s.randuri.size(), 3u);
    ScriptedPrompts prompts;
    // The prompts must come in this order: the confirmation answered Yes, then the name box, then
    // the success message.
    prompts.expectMessage(QStringLiteral("Sigur vreti sa ARHIVATI?"), ui::Answer::Yes)
        .expectInput(PromptDenumire, QStringLiteral("Ianuarie 2008"))
        .expectMessage(MesajArhivareReusita);
    EXPECT_TRUE(comandaArhivare(baza(), ids(s)));
    EXPECT_EQ(randuri(QStringLiteral("Centralizatoare"), QStringLiteral("CentralizatorID, Denumire, Data, Tip")),
              (QStringList{"1|Ianuarie 2008|2008-03-14|1"}));
    // The listed applications carry the archive; the stopped one and the one without a state do not.
    EXPECT_EQ(randuri(QStringLiteral("Cereri"), QStringLiteral("CerereID, CentralizatorID"), QStringLiteral("CerereID")),
              (QStringList{"1|1", "2|1", "3|NULL", "4|NULL", "5|1"}));
    // Once marked, none of the three archived applications is built into a situation again, so the
    // list is empty.
    EXPECT_TRUE(construieste().randuri.empty());

    // A new application appears in the next situation, which archives under the next number.
    adauga({6, 60, 2, QStringLiteral("Nou"), QStringLiteral("Ion"), QStringLiteral("1")});
    const SituatieLemne a2a = construieste();
    ASSERT_EQ(ids(a2a), (std::vector<int>{6}));
    // One row alone: 58 a month for 5 months gives 290.
    EXPECT_EQ(a2a.totalValoare, db::Currency::fromUnits(290));
    prompts.expectMessage(QStringLiteral("Sigur vreti sa ARHIVATI?"), ui::Answer::Yes)
        .expectInput(PromptDenumire, QStringLiteral("Ianuarie 2008"))  // a name already used is stored again
        .expectMessage(MesajArhivareReusita);
    EXPECT_TRUE(comandaArhivare(baza(), ids(a2a)));
    // Archive ids go up by one, so the second archive gets 2 even though its name repeats the
    // first.
    EXPECT_EQ(baza().scalar(QStringLiteral("SELECT CentralizatorID FROM Cereri WHERE CerereID = 6")).toInt(), 2);
    EXPECT_EQ(centralizatoare(), 2);
}

TEST_F(ArhivareTest, RefusalsWriteNothing)
{
    treiCereri();
    const std::vector<int> cereri = ids(construieste());
    // One row per refusal: whether the name box appears, what it returns (nullopt stands for
    // Cancel) and the message expected afterwards, if any.
    struct Caz {
        const char* nume;
        ui::Answer raspuns;
        bool cereDenumire;                // the input box is shown
        std::optional<QString> denumire;  // nothing: Cancel
        QString mesaj;                    // empty: no message after
    };
    // A 31-character name is refused while the 30-character name of the next test is stored, so 30
    // is the longest name accepted.
    const Caz cazuri[] = {
        {"answered No", ui::Answer::No, false, std::nullopt, {}},
        {"empty name", ui::Answer::Yes, true, QString(), MesajDenumireGoala},
        {"cancelled name", ui::Answer::Yes, true, std::nullopt, MesajDenumireGoala},
        {"31 characters", ui::Answer::Yes, true, QString(31, u'x'), MesajDenumireLunga},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        // A new script for each case, built from that case's fields only.
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Sigur vreti sa ARHIVATI?"), c.raspuns);
        if (c.cereDenumire)
            prompts.expectInput(PromptDenumire, c.denumire);
        if (!c.mesaj.isEmpty())
            prompts.expectMessage(c.mesaj);
        // Every refusal returns false and leaves both tables untouched: no archive row and no
        // marked application.
        EXPECT_FALSE(comandaArhivare(baza(), cereri));
        EXPECT_EQ(centralizatoare(), 0);
        EXPECT_EQ(numar(QStringLiteral("Cereri"), QStringLiteral("CentralizatorID > 0")), 0);
    }
}

TEST_F(ArhivareTest, ANameOfThirtyCharactersWithBlanksIsStoredAsTyped)
{
    treiCereri();
    // The leading and trailing blanks count toward the 30 characters and are stored, not trimmed.
    const QString denumire = QStringLiteral(" Situatie lemne ianuarie 2008 ");
    ASSERT_EQ(denumire.size(), 30);
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Sigur vreti sa ARHIVATI?"), ui::Answer::Yes)
        .expectInput(PromptDenumire, denumire)
        .expectMessage(MesajArhivareReusita);
    EXPECT_TRUE(comandaArhivare(baza(), ids(construieste())));
    EXPECT_EQ(baza().scalar(QStringLiteral("SELECT Denumire FROM Centralizatoare")).toString(), denumire);
}

TEST_F(ArhivareTest, AnEmptySituationHasNothingToArchive)
{
    ScriptedPrompts prompts;
    // With nothing listed the command says so at once: neither the confirmation question nor the
    // name box is scripted.
    prompts.expectMessage(MesajNimicDeArhivat);
    EXPECT_FALSE(comandaArhivare(baza(), ids(construieste())));
    EXPECT_EQ(centralizatoare(), 0);
}

TEST_F(ArhivareTest, ASituationArchivedMeanwhileIsNotArchivedTwice)
{
    treiCereri();
    const std::vector<int> cereri = ids(construieste());
    // Archives the same applications directly, without prompts; the call returns the new archive
    // id 1.
    EXPECT_EQ(arhiveazaSituatie(baza(), QStringLiteral("Prima"), QDate(2008, 3, 14), cereri), 1);
    // The check for applications already archived comes only after the name is typed, and ends the
    // command with the nothing-to-archive message.
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Sigur vreti sa ARHIVATI?"), ui::Answer::Yes)
        .expectInput(PromptDenumire, QStringLiteral("A doua"))
        .expectMessage(MesajNimicDeArhivat);
    EXPECT_FALSE(comandaArhivare(baza(), cereri));
    EXPECT_EQ(randuri(QStringLiteral("Centralizatoare"), QStringLiteral("CentralizatorID, Denumire")),
              (QStringList{"1|Prima"}));
}

TEST_F(ArhivareTest, AFailedMarkingLeavesNoArchiveRowAndNoSuccessMessage)
{
    treiCereri();
    const std::vector<int> cereri = ids(construieste());
    // The third marking fails, after the archive row and two markings were written.
    baza().execute(QStringLiteral("CREATE TRIGGER refuza BEFORE UPDATE OF CentralizatorID ON Cereri "
                                  "WHEN NEW.CerereID = 5 BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    ScriptedPrompts prompts;
    // The text given to RAISE in the trigger is what the clerk sees as the error.
    prompts.expectMessage(QStringLiteral("Sigur vreti sa ARHIVATI?"), ui::Answer::Yes)
        .expectInput(PromptDenumire, QStringLiteral("Ianuarie"))
        .expectMessage(QStringLiteral("refuzat"));
    EXPECT_FALSE(comandaArhivare(baza(), cereri));
    // The archive row and the two earlier markings are undone together, so the same three
    // applications still build into the situation.
    EXPECT_EQ(centralizatoare(), 0);
    EXPECT_EQ(numar(QStringLiteral("Cereri"), QStringLiteral("CentralizatorID > 0")), 0);
    EXPECT_EQ(construieste().randuri.size(), 3u);
}
