/*
 * Edits the seven income-level boxes: the constructor fills them through loadIncomeLevels, and OK
 * copies the box texts back, lets checkIncomeLevels find the first unusable box, then writes all
 * levels with saveIncomeLevels. Box i maps to txt[i] and to entry i of IncomeLevelTexts and
 * IncomeLevels, the seventh being the per-person amount of the sixth row.
 */
#include "frmBaremBun.h"

#include "core/routines/VerificaBD.h"
#include "platform/ui/FieldBehaviour.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Band.h"
#include "platform/ui/DesignFonts.h"
#include "platform/ui/DialogButtons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace registers;

frmBaremBun::frmBaremBun(db::Database& database, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), database_(database)
{
    setObjectName(QStringLiteral("frmBaremBun"));
    setWindowTitle(QStringLiteral("Nivel venit minim garantat"));

    QWidget* header = ui::makeBand(this);
    auto* picture = new QLabel(header);
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    auto* title = new QLabel(QStringLiteral("Nivel Venit Minim Garantat"), header);
    title->setObjectName(QStringLiteral("lblTitlu"));
    QFont titleFont(QStringLiteral("Times New Roman"));
    titleFont.setPointSizeF(15.75);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: #000080;"));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->addWidget(picture);
    headerLayout->addWidget(title, 1);

    // Row i of the grid holds box i; the seventh box has no left label, its right label continuing
    // the sixth row's "RON pt primele 5 pers. +" into the per-person amount.
    static const char* const left[6] = {"persoana singura", "familie cu 2 persoane", "familie cu 3 persoane",
                                        "familie cu 4 persoane", "familie cu 5 persoane", "familie cu peste 5 persoane"};
    static const char* const right[7] = {"RON", "RON", "RON", "RON", "RON", "RON pt primele 5 pers. +",
                                         "RON pe persoana, incepand cu a 6-a"};
    const QFont boxFont = ui::designFont(true);
    auto* rows = new QGridLayout;
    for (int i = 0; i < kIncomeLevelBoxes; ++i) {
        if (i < 6)
            rows->addWidget(new QLabel(QString::fromLatin1(left[i]), this), i, 0);
        txt[i] = new QLineEdit(this);
        txt[i]->setObjectName(QStringLiteral("txt_%1").arg(i));
        txt[i]->setFont(boxFont);
        txt[i]->setAlignment(Qt::AlignRight);
        ui::FieldBehaviour::install(txt[i], ui::FieldOption::NumbersOnly);
        rows->addWidget(txt[i], i, 1);
        rows->addWidget(new QLabel(QString::fromLatin1(right[i]), this), i, 2);
    }

    QWidget* footer = ui::makeOkCancelBand(this, cmdOK, cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header);
    auto* body = new QWidget(this);
    body->setLayout(rows);
    layout->addWidget(body, 1);
    layout->addWidget(footer);

    connect(cmdOK, &QPushButton::clicked, this, &frmBaremBun::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBaremBun::cmdCancel_Click);

    // The boxes filled before a failure keep their text; the window stays open.
    IncomeLevelTexts texts;
    // loadIncomeLevels throws NoCurrentRecord when the table has fewer than six rows; the message
    // is shown from the constructor, before the dialog runs.
    try {
        loadIncomeLevels(database_, texts);
    } catch (const db::DbException& e) {
        for (int i = 0; i < kIncomeLevelBoxes; ++i)
            txt[i]->setText(texts[i]);
        ui::tell(this, e.error().text());
        return;
    }
    for (int i = 0; i < kIncomeLevelBoxes; ++i)
        txt[i]->setText(texts[i]);
}

void frmBaremBun::cmdOK_Click()
{
    // When core::VerificaBD returns false the click does nothing and the dialog stays open.
    if (!core::VerificaBD())
        return;
    IncomeLevelTexts texts;
    for (int i = 0; i < kIncomeLevelBoxes; ++i)
        texts[i] = txt[i]->text();
    try {
        IncomeLevels levels;
        const LevelCheck check = checkIncomeLevels(database_, texts, levels);
        // A fault leaves the dialog open with the focus on the offending box and nothing written:
        // with box 0 filled, an empty txt[1] reads 0 and gives a Zero fault on box 1.
        if (check.box >= 0) {
            ui::tell(this, check.message());
            txt[check.box]->setFocus();
            return;
        }
        saveIncomeLevels(database_, levels);
    } catch (const db::DbException& e) {
        // Nothing was written; the window closes as it always did after a failed save.
        ui::tell(this, e.error().text());
    }
    // Reached after a successful save or after a database error, so both close the dialog with
    // accept.
    accept();
}

void frmBaremBun::cmdCancel_Click()
{
    reject();
}

void ShowBaremBun(QWidget* parent, db::Database& database)
{
    // The dialog exists only for the modal run; the constructor has already loaded the levels.
    frmBaremBun dialog(database, parent);
    ui::execDialog(dialog);
}
