/*
 * Places generated documents in the program's folder and opens them. ScrieDocument writes through
 * files::ReplacedFile. DeschideDocument chooses the application from the mode and, for AppWord,
 * from the AppWord setting, then calls office::deschide. Failures in either step are shown to the
 * user and not thrown; the caller learns of them only through ScrieDocument's false.
 */
#include "Document.h"

#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "platform/files/ReplacedFile.h"
#include "platform/office/OfficeLauncher.h"
#include "platform/ui/Prompts.h"

#include <QDir>

namespace documents {

QString caleDocument(const QString& numeFisier)
{
    return QDir(core::folderProgram()).filePath(numeFisier);
}

bool ScrieDocument(const QString& numeFisier, const QByteArray& continut)
{
    // Written whole or not at all, as every file of the program, with the reason in the clerk's
    // words when it cannot be.
    files::ReplacedFile fisier(caleDocument(numeFisier));
    QString motiv;
    // The && chain stops at the first failed step, and that step's reason is left in motiv for
    // notWritten to phrase.
    if (fisier.create(&motiv) && fisier.write(continut, &motiv) && fisier.commit(&motiv))
        return true;
    ui::message(fisier.notWritten(motiv), ui::Buttons::Ok, {}, ui::Icon::Critical);
    return false;
}

void DeschideDocument(const QString& numeFisier, ModDeschidere mod)
{
    const QString cale = caleDocument(numeFisier);
    office::EroareDeschidere eroare;
    if (mod == ModDeschidere::Word) {
        // Reported as any failure that the command does not trap itself.
        if (!office::deschide(cale, office::Aplicatie::Implicita, &eroare))
            ui::message(QString::number(eroare.number) + u' ' + eroare.description + u' ' + eroare.source,
                        ui::Buttons::Ok, {}, ui::Icon::Critical);
        return;
    }
    office::Aplicatie aplicatie;
    // Setting 1 opens with the desktop default and 2 with Writer; 3 shows a notice, and any other
    // value opens nothing without a message.
    switch (core::setari().AppWord) {
    case 1:
        aplicatie = office::Aplicatie::Implicita;
        break;
    case 2:
        aplicatie = office::Aplicatie::Writer;
        break;
    case 3:
        ui::message(QStringLiteral("Aceasta varianta nu e finalizata!"));
        return;
    default:
        return;
    }
    if (!office::deschide(cale, aplicatie, &eroare))
        ui::message(QStringLiteral("Setati corect aplicatia pentru deschiderea rtf-ului: MS Word sau Oppen Office Writer") +
                    u'\n' + QString::number(eroare.number) + u' ' + eroare.description);
}

}  // namespace documents
