/*
 * Prints the identity boxes that several forms share. FillNumeCnp prints the three name lines, and
 * FillActIdentitate prints the document row and the issuer row below it. FillA1Identitate puts the
 * citizenship marks between the two and passes on the same origin. Every text goes through the
 * local boxes helper, so all these boxes share PrintInCasute's 4.5 and false. FillA1Identitate
 * switches the font size between 9 for texts and 14 for marks, and it leaves the size at 9.
 */
#include "printforms/FillIdentitate.h"

#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "printforms/FillValues.h"
#include "printforms/PrintInCasute.h"
#include "platform/ui/Prompts.h"

#include <QDate>

namespace printforms {

namespace {

// One setting for every box of the identity rows, unlike the 5.4 that the children's blocks use.
void boxes(DrawTarget& t, const QString& text, double x, double y)
{
    PrintInCasute(t, text, x, y, 4.5, false);
}

}  // namespace

// Nume starts 5 mm left of Prenume and CNP, at x + 17 against x + 22.
void FillNumeCnp(DrawTarget& t, const db::RecordSet& persoana, double x, double y)
{
    boxes(t, TextCamp(persoana, QStringLiteral("Nume")), x + 17, y);
    boxes(t, TextCamp(persoana, QStringLiteral("Prenume")), x + 22, y + 5);
    boxes(t, TextCamp(persoana, QStringLiteral("CNP")), x + 22, y + 10);
}

void FillActIdentitate(DrawTarget& t, db::Database& baza, const db::RecordSet& persoana, double x, double y)
{
    // A Null kind skips the lookup and the message, and leaves the kind's box empty.
    const QVariant tipAct = persoana.value(QStringLiteral("TipAct"));
    if (!tipAct.isNull()) {
        const std::optional<QString> act =
            core::codes::TextDateGenGasit(baza, core::codes::Tip::TipActIdentitate, tipAct.toInt());
        // A code with no text shows an OK message, and the series, number, issuer and date are
        // still printed.
        if (act)
            boxes(t, *act, x + 26, y);
        else
            ui::message(QStringLiteral("Pentru TipAct = ") + tipAct.toString() +
                            QStringLiteral(" nu exista date in tabela DateGen. Sunati la 0700-000000"),
                        ui::Buttons::Ok);
    }
    boxes(t, TextCamp(persoana, QStringLiteral("SerieBI")), x + 50, y);
    boxes(t, TextCamp(persoana, QStringLiteral("NrBI")), x + 67, y);
    boxes(t, TextCamp(persoana, QStringLiteral("Eliberat")), x + 21, y + 5);
    // A Null column converts to an invalid QDate, so the date's box stays empty. For a valid date,
    // 7 March 2004 prints "070304" at x + 113.
    const QDate eliberat = persoana.value(QStringLiteral("DataElib")).toDate();
    if (eliberat.isValid() && eliberat > QDate(1899, 12, 30))
        boxes(t, DataEliberare(eliberat), x + 113, y + 5);
}

void FillA1Identitate(DrawTarget& t, db::Database& baza, const db::RecordSet& titular, double x, double y)
{
    t.setFontSize(9);
    FillNumeCnp(t, titular, x, y + 15);

    // One mark for the citizenship; the country only for the EU and the others, the EU mark at its
    // box's top.
    t.setFontSize(14);
    // A Null or non-numeric citizenship matches no branch, so there is no mark and no country.
    const std::optional<int> cetatenie = Cod(titular, QStringLiteral("CetatenieID"));
    if (cetatenie == 1) {
        Marcheaza(t, QStringLiteral("X"), x + 25, y + 30);
    } else if (cetatenie == 2 || cetatenie == 3) {
        // Codes 2 and 3 share the column at x + 57 and differ only in height. With y = 0, code 3
        // marks at 34, the row of the country's boxes.
        Marcheaza(t, QStringLiteral("X"), x + 57, y + (cetatenie == 2 ? 30 : 34));
        t.setFontSize(9);
        PrintInCasute(t, TextCamp(titular, QStringLiteral("TaraCetatenie")), x + 114, y + 34, 3, false);
    }

    // Needed after code 1, which leaves the size at 14.
    t.setFontSize(9);
    // The document row sits 39 mm below the origin, and its issuer row sits at y + 44.
    FillActIdentitate(t, baza, titular, x, y + 39);
}

}  // namespace printforms
