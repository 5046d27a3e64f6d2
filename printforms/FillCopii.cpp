// The data of pages 3 and 4: the children of the application, one block each.
#include "printforms/Cerere34.h"

#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "platform/db/RecordSet.h"
#include "printforms/FillValues.h"
#include "printforms/PrintInCasute.h"

#include <QHash>
#include <algorithm>

namespace printforms {

namespace {

// Every text of a child's block goes through PrintInCasute with the same 5.4 and false.
void boxes(DrawTarget& t, const QString& text, double x, double y)
{
    PrintInCasute(t, text, x, y, 5.4, false);
}

void mark(DrawTarget& t, double x, double y)
{
    Marcheaza(t, QStringLiteral("X"), x, y);
}

// The four children from number `from` (1-based) on, in the blocks of one page.
void fillBlocks(DrawTarget& t, const FormContext& context, int from)
{
    // Set once here for every block, since FillCopil sets no font.
    t.setFontBold(true);
    t.setFontName(QStringLiteral("MS Sans Serif"));
    // The list is read anew on each call. Its MembruID order lets page 4 continue where page 3
    // stopped.
    const std::vector<Copil> copii = CopiiCererii(context.BazaDate(), context.CerereID());
    // The loop stops after CopiiPePagina blocks or when the children run out. With three children
    // and from = 1 + CopiiPePagina, page 4 prints no block.
    for (int k = 0; k < CopiiPePagina && from - 1 + k < int(copii.size()); ++k)
        FillCopil(t, copii[size_t(from - 1 + k)], StangaCopil, SusCopil(k));
}

}  // namespace

// Turns each member of the application whose RudenieID is 0, 3, 4 or 5 into a Copil.
std::vector<Copil> CopiiCererii(db::Database& baza, int cerereId)
{
    // The document kinds, the first row of each code.
    const QHash<int, QString> acte = core::codes::TexteDateGen(baza, core::codes::Tip::TipActIdentitate);

    std::vector<Copil> copii;
    db::RecordSet rs(baza,
                     QStringLiteral("SELECT M.Nume, M.Prenume, M.CNP, M.TipAct, M.SerieBI, M.NrBI, CM.UScolara, "
                                    "CM.Clasa, CM.DrAsSociala, CM.RealizeazaVenit "
                                    "FROM Membrii AS M INNER JOIN CereriMembrii AS CM ON M.MembruID = CM.MembruID "
                                    "WHERE CM.RudenieID IN (0, 3, 4, 5) AND CM.CerereID = ? ORDER BY CM.MembruID"),
                     {cerereId});
    for (; !rs.EOF(); rs.MoveNext()) {
        Copil c;
        c.Nume = TextCamp(rs, QStringLiteral("Nume"));
        c.Prenume = TextCamp(rs, QStringLiteral("Prenume"));
        c.CNP = TextCamp(rs, QStringLiteral("CNP"));
        // A Null or non-numeric code leaves TipAct empty, and so does a code missing from the
        // list, because QHash::value returns an empty QString.
        if (const std::optional<int> act = Cod(rs, QStringLiteral("TipAct")))
            c.TipAct = acte.value(*act);
        c.SerieBI = TextCamp(rs, QStringLiteral("SerieBI"));
        c.NrBI = TextCamp(rs, QStringLiteral("NrBI"));
        c.UScolara = TextCamp(rs, QStringLiteral("UScolara"));
        c.Clasa = TextCamp(rs, QStringLiteral("Clasa"));
        // Kept as the code; FillCopil marks only 1, 2 or 3.
        c.DrAsSociala = Cod(rs, QStringLiteral("DrAsSociala"));
        // A Null leaves the optional empty, so neither income box is marked.
        c.RealizeazaVenit = DaNu(rs, QStringLiteral("RealizeazaVenit"));
        copii.push_back(std::move(c));
    }
    return copii;
}

void FillCopiiPag3(DrawTarget& t, const FormContext& context)
{
    fillBlocks(t, context, 1);
}

void FillCopiiPag4(DrawTarget& t, const FormContext& context)
{
    // Page 4's first child is the one after page 3's last block.
    fillBlocks(t, context, 1 + CopiiPePagina);
}

// Offsets are from the block's origin. Text rows fall 5 mm apart, except Clasa at 26.35, and the
// marks sit below the texts.
void FillCopil(DrawTarget& t, const Copil& c, double x, double y)
{
    boxes(t, c.Nume, x + 43, y + 2);
    boxes(t, c.Prenume, x + 43, y + 7);
    boxes(t, c.CNP, x + 43, y + 12);
    boxes(t, c.TipAct, x + 58, y + 17);
    boxes(t, c.SerieBI, x + 87, y + 17);
    boxes(t, c.NrBI, x + 111, y + 17);
    boxes(t, c.UScolara, x + 64, y + 22);
    boxes(t, c.Clasa, x + 64, y + 26.35);
    // The marks stand 1 mm inside their boxes' left edges, level with their tops.
    if (c.DrAsSociala == 1)
        mark(t, x + 14, y + 35);
    else if (c.DrAsSociala == 2)
        mark(t, x + 14, y + 40);
    else if (c.DrAsSociala == 3)
        mark(t, x + 14, y + 45);
    // Yes marks at y + 40 and no at y + 35, both at x + 106. With y = 100, yes lands at 140.
    if (c.RealizeazaVenit)
        mark(t, x + 106, *c.RealizeazaVenit ? 40 + y : 35 + y);
}

}  // namespace printforms
