#include "Setari.h"

#include "core/password/HashParola.h"
#include "core/routines/Val.h"
#include "core/startup/Globals.h"
#include "platform/com/CreateObject.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

namespace core {
namespace {

Setari g_setari;

enum class Fisier { Setari416, SetariApl };

struct Descriere {
    const char* sectiune;
    const char* cheie;
    std::variant<QString Setari::*, uint8_t Setari::*, int16_t Setari::*> camp;
    const char* implicit = nullptr;  // the default that is written back, if any
    Fisier fisier = Fisier::Setari416;
};

// In the order in which the loader reads them.
const Descriere kSetari[] = {
    {"Generale", "pass", &Setari::pass},
    {"Ordonari", "NrCerereAnexa3", &Setari::NrCerereAnexa3},
    {"Fonturi", "FontSize0", &Setari::FontSize0, "10"},
    {"Fonturi", "FontName0", &Setari::FontName0, "Times New Roman"},
    {"Fonturi", "FontB0", &Setari::FontB0},
    {"Fonturi", "FontI0", &Setari::FontI0},
    {"Fonturi", "FontU0", &Setari::FontU0},
    {"Afisari", "AfisCereri", &Setari::AfisCereri},
    {"Fisiere", "Anexa3", &Setari::Anexa3, "Centralizator.xls"},
    {"Fisiere", "Anexa4", &Setari::Anexa4, "Statistica.xls"},
    {"Fisiere", "StatPlata", &Setari::StatPlata, "StatPlata.xls"},
    {"Generale", "Anexa2ExportWord", &Setari::Anexa2ExportWord},
    {"Generale", "StrSat", &Setari::StrSat},
    {"Generale", "PermiteCerere", &Setari::PermiteCerere},
    {"Generale", "ReteaSetat", &Setari::ReteaSetat},
    {"StPlata", "StPlTabelat", &Setari::StPlTabelat},
    {"StPlata", "HeightRowStPlata", &Setari::HeightRowStPlata, "36"},
    {"StPlata", "StPlColNrC", &Setari::StPlColNrC},
    {"Sanatate", "SanatZecimale", &Setari::SanatZecimale},
    {"Sanatate", "SanatShowSuspend", &Setari::SanatShowSuspend},
    {"Sanatate", "SanatCateg", &Setari::SanatCateg, "TAS"},
    {"Sanatate", "SanatShowAsigurati", &Setari::SanatShowAsigurati},
    {"Sanatate", "Sanat18Ani", &Setari::Sanat18Ani},
    {"Sanatate", "SanatParinti", &Setari::SanatParinti},
    {"Sanatate", "SanatAnexa3Sume", &Setari::SanatAnexa3Sume},
    {"Sanatate", "SanatReprLegal", &Setari::SanatReprLegal, "1"},
    {"App", "AppWord", &Setari::AppWord, "1", Fisier::SetariApl},
    {"Setari", "LunaSetata", &Setari::LunaSetata},
    {"Setari", "AnSetat", &Setari::AnSetat},
};

const Descriere* cauta(const QString& cheie)
{
    for (const Descriere& d : kSetari)
        if (cheie.compare(QLatin1String(d.cheie), Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

QString caleFisier(Fisier f)
{
    return f == Fisier::SetariApl ? fisierSetariApl() : fisierSetari();
}

// The number rule of the settings files; a value outside the setting's type is held at the
// nearest end of its range.
template <class T>
T numarSetare(const QString& text)
{
    const int64_t v = ValIntreg(text);
    return static_cast<T>(std::clamp<int64_t>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// Sets the setting from the stored text; true when it reads as empty or 0 (so a default applies).
bool atribuie(Setari& s, const Descriere& d, const QString& text)
{
    return std::visit(
        [&](auto camp) {
            using Tip = std::remove_reference_t<decltype(s.*camp)>;
            if constexpr (std::is_same_v<Tip, QString>) {
                s.*camp = text;
                return text.isEmpty();
            } else {
                s.*camp = numarSetare<Tip>(text);
                return s.*camp == 0;
            }
        },
        d.camp);
}

void scrie(kelbrix::_clsFile& fisier, const Descriere& d, const QString& valoare)
{
    fisier.WriteKeyINI(caleFisier(d.fisier), QLatin1String(d.sectiune), QLatin1String(d.cheie), valoare);
    atribuie(g_setari, d, valoare);
}

// A plain password must not stay in the clear: store its hashed form at once. The setting keeps
// the hashed form only once the file holds it, so a read-only file changes nothing.
void convertesteParolaSimpla(kelbrix::_clsFile& fisier)
{
    const QString& stocat = g_setari.pass;
    if (stocat.isEmpty() || esteFormaHash(stocat))
        return;
    const QString hash = hashParola(stocat);
    const QString cale = fisierSetari();
    fisier.WriteKeyINI(cale, QStringLiteral("Generale"), QStringLiteral("pass"), hash);
    if (fisier.ReadKeyINI(cale, QStringLiteral("Generale"), QStringLiteral("pass")) == hash)
        g_setari.pass = hash;
}

}  // namespace

Setari& setari()
{
    return g_setari;
}

void resetSetari()
{
    g_setari = Setari{};
}

void LoadSetari(kelbrix::_clsFile& fisier)
{
    for (const Descriere& d : kSetari) {
        const QString cale = caleFisier(d.fisier);
        const QString text = fisier.ReadKeyINI(cale, QLatin1String(d.sectiune), QLatin1String(d.cheie));
        const bool gol = atribuie(g_setari, d, text);
        if (gol && d.implicit)
            scrie(fisier, d, QString::fromLatin1(d.implicit));
    }
    // Only the start reads it, so the application list is always filled.
    g_setari.AfisCereri = 1;
    if (g_setari.LunaSetata == 0)
        g_setari.LunaSetata = 1;
    if (g_setari.AnSetat == 0)
        g_setari.AnSetat = 2008;
    convertesteParolaSimpla(fisier);
}

void ScrieSetare(kelbrix::_clsFile& fisier, const QString& cheie, const QString& valoare)
{
    const Descriere* d = cauta(cheie);
    if (!d)  // a programming error: never write a key that nothing reads
        throw std::invalid_argument("unknown setting: " + cheie.toStdString());
    scrie(fisier, *d, valoare);
}

void ScrieSetare(const QString& cheie, const QString& valoare)
{
    auto fisier = com::createFile();
    ScrieSetare(*fisier, cheie, valoare);
}

void ScrieSetare(const QString& cheie, int valoare)
{
    ScrieSetare(cheie, QString::number(valoare));
}

void ScrieCaleBD(const QString& folder)
{
    auto fisier = com::createFile();
    fisier->WriteKeyINI(fisierSetari(), QStringLiteral("Generale"), QStringLiteral("CaleBD"), folder);
}

void ScrieAfisSerieStatPlata(int valoare)
{
    auto fisier = com::createFile();
    fisier->WriteKeyINI(fisierSetari(), QStringLiteral("Generale"), QStringLiteral("AfisSerieStatPlata"),
                        QString::number(valoare));
}

}  // namespace core
