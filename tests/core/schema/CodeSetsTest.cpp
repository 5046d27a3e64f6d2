/*
 * Pins down the fixed code tables the application relies on. These are the predicates and row
 * colour for each request state code, the conversion of old relation codes, the occupation codes
 * that raise the aid, and the template and column names chosen by code. They also cover the income
 * and goods groups and the rows written into DateGen. Each check walks a case table and streams
 * the failing code, so a changed code table shows exactly which code moved.
 */
#include "core/codes/CodeSets.h"
#include "core/codes/DateGenRows.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace core::codes;

TEST(CodeSets, StatePredicatesFollowTheStateCodes) {
    struct Caz {
        int stare;
        bool activa, platita, neincetata, modificata;
        CuloareRand culoare;
    };
    // Each row gives a state code and the answers expected from the five predicates. For example,
    // only state 2 is both active and paid, and only state 4 is reported as ceased.
    const Caz cazuri[] = {
        {0, false, false, true, false, CuloareRand::Neschimbata},
        {1, false, false, true, false, CuloareRand::Neschimbata},
        {2, true, true, true, false, CuloareRand::Neagra},
        {3, false, false, true, true, CuloareRand::Rosie},
        {4, false, false, false, true, CuloareRand::Rosie},
        {5, false, false, true, false, CuloareRand::Rosie},
        {6, true, false, true, false, CuloareRand::Neagra},
        {7, false, false, true, true, CuloareRand::Neschimbata},
        {8, false, false, true, true, CuloareRand::Neschimbata},
    };
    for (const Caz& c : cazuri) {
        EXPECT_EQ(esteActiva(c.stare), c.activa) << c.stare;
        EXPECT_EQ(estePlatita(c.stare), c.platita) << c.stare;
        EXPECT_EQ(nuEsteIncetata(c.stare), c.neincetata) << c.stare;
        EXPECT_EQ(areDreptModificat(c.stare), c.modificata) << c.stare;
        EXPECT_EQ(culoareRand(c.stare), c.culoare) << c.stare;
    }
    // State 5 gets a red row like a changed request, yet counts as neither suspended nor ceased.
    EXPECT_FALSE(esteSuspendata(5));
    EXPECT_FALSE(esteIncetata(5));
    EXPECT_EQ(coloanaAnexa14(8), QStringLiteral("Schimbare titular"));
    EXPECT_EQ(coloanaAnexa14(3), QStringLiteral("Suspendare drept"));
    EXPECT_TRUE(coloanaAnexa14(2).isEmpty());
}

TEST(CodeSets, OlderRelationsConvertOnceAndOccupationsOneAndTwoRaiseTheAid) {
    // Old codes 2 and 3 both become 2, and every old code from 3 up drops by one. Converting twice
    // would shift the higher codes again, so the conversion must happen only once.
    const std::map<int, int> vechiLaNou = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 4}, {6, 5}};
    for (auto [vechi, nou] : vechiLaNou) EXPECT_EQ(gradRudenieDinVechi(vechi), nou) << vechi;
    for (int o = 0; o <= 10; ++o) EXPECT_EQ(aduceMajorare(o), o == 1 || o == 2) << o;
    for (int r : {0, 3, 4, 5}) EXPECT_TRUE(esteCopilPeFormular(r)) << r;
    EXPECT_FALSE(esteCopilPeFormular(1));
    EXPECT_FALSE(esteCopilPeFormular(2));
    EXPECT_EQ(sablonDispozitie(5), QStringLiteral("incetare.rtf"));
    EXPECT_TRUE(sablonDispozitie(0).isEmpty());
    EXPECT_EQ(literaTipLocuinta(2), QStringLiteral("B"));
}

TEST(CodeSets, GroupsCoverTheirCodesWithoutGapsOrOverlaps) {
    // Each pair holds a group list and its last code. The groups must run back to back from 1 up
    // to that code: groups 1–3 and 4–9 leave urmator at 10, which must equal the last code plus
    // one.
    for (auto [grupuri, ultimul] : {std::pair{grupuriVenituri(), NumarVenituri}, std::pair{grupuriBunuri(), NumarBife}}) {
        int urmator = 1;
        for (const Grup& g : grupuri) {
            EXPECT_EQ(g.primul, urmator) << g.titlu;
            EXPECT_GE(g.ultimul, g.primul) << g.titlu;
            urmator = g.ultimul + 1;
        }
        EXPECT_EQ(urmator, ultimul + 1);
    }
}

TEST(CodeSets, NewDatabaseRowsHoldEverySetWithUniqueCodesAndTheSeededRows) {
    std::set<std::pair<int, int>> perechi;
    std::map<int, int> randuriPeTip;
    for (const RandDateGen& r : randuriDateGen()) {
        // insert reports false in .second for a pair already seen, so a duplicate (Tip, DataID)
        // fails here.
        EXPECT_TRUE(perechi.insert({r.tip, r.dataId}).second) << r.tip << "/" << r.dataId;
        EXPECT_EQ(r.ordine, r.dataId) << r.tip << "/" << r.dataId;
        ++randuriPeTip[r.tip];
    }
    const std::map<int, int> asteptate = {{1, 8},  {2, 5},  {3, 10}, {4, 8},  {5, 3},  {6, 3},  {10, 5}, {11, 2},
                                          {12, 3}, {21, 6}, {22, 4}, {24, 3}, {25, 3}, {26, 3}, {27, 2}, {29, 2},
                                          {30, 5}, {31, 3}};
    for (auto [tip, numar] : asteptate) EXPECT_EQ(randuriPeTip[tip], numar) << tip;
    // Types 7, 8, 9 and 28 are only required to be present; their row counts are not fixed.
    for (int tip : {7, 8, 9, 28}) EXPECT_GT(randuriPeTip[tip], 0) << tip;
    // Every seeded row must match one of the code rows by its pair.
    for (const RandDateGen& s : randuriSeedDateGen()) EXPECT_TRUE(perechi.count({s.tip, s.dataId})) << s.tip;
}
