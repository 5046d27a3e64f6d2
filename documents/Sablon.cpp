#include "Sablon.h"

#include "core/schema/SeedFile.h"
#include "core/startup/Globals.h"
#include "platform/com/CreateObject.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Prompts.h"

#include <QDir>
#include <QFile>

namespace documents {

std::optional<Sablon> imparteSablon(const QByteArray& text)
{
    const QByteArray marcaj(MarcajListaText);
    const qsizetype m = text.lastIndexOf(marcaj);
    if (m < 0)
        return std::nullopt;
    const qsizetype inceputCorp = m + marcaj.size();
    // The document's own closing brace; one that belongs to the marker leaves an empty body.
    qsizetype sfarsitCorp = text.lastIndexOf('}');
    if (sfarsitCorp < inceputCorp)
        sfarsitCorp = inceputCorp;
    return Sablon{text.left(inceputCorp), text.mid(inceputCorp, sfarsitCorp - inceputCorp)};
}

bool LoadSablon(const QString& cale, Sablon& sablon)
{
    const QString lipsa = QStringLiteral("Fisierul ") + cale + QStringLiteral(" nu exita");
    kelbrix::FILE_EXIST cod = kelbrix::OtherError;
    try {
        cod = com::createFile()->FileExist(cale);
    } catch (const com::ComError& e) {
        ui::reportError(e);
    }
    if (cod != kelbrix::FileExists) {
        ui::message(lipsa);
        return false;
    }
    QFile fisier(cale);
    if (!fisier.open(QIODevice::ReadOnly)) {
        ui::message(lipsa);
        return false;
    }
    const std::optional<Sablon> impartit = imparteSablon(fisier.readAll());
    if (!impartit) {
        ui::message(QStringLiteral("Fisierul sablon are format gresit. Sunati la tel: 0700-000000"));
        return false;
    }
    sablon = *impartit;
    return true;
}

QString caleSablon(const QString& numeFisier)
{
    const QString acte = core::schema::gasesteFisier(core::globale().CaleBD, QStringLiteral("acte"));
    return core::schema::gasesteFisier(acte, numeFisier);
}

}  // namespace documents
