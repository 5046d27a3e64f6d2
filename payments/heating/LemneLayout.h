// What the two lists of the heating aid for wood share: the two modes of the window, the fixed
// monthly amount, the column titles and the texts of the heading. The grid and the workbook lay
// them out each in their own way.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace payments::heating {

// The monthly aid in lei, the same for every application.
inline constexpr int CuantumLunar = 58;
// The number of months is kept in one byte.
inline constexpr int MaxNrLuni = 255;

// The window's mode (its public `Tip`) and the report kind handed to the listing and the export.
inline constexpr int TipSituatie = 3;
inline constexpr int TipStatPlata = 5;
inline constexpr int RaportSituatie = 1;
inline constexpr int RaportStatPlata = 11;

struct ModLemne {
    int tip = 0;
    int raport = 0;
    QString caption;
    QString titlu;
    bool stat = false;  // the payroll: a signature column, no archive
};

// The mode of a window `Tip`; nothing for any other value.
std::optional<ModLemne> modLemne(int tip);

inline const QString TextRomania = QStringLiteral("ROMANIA");
inline const QString TextJudet = QStringLiteral("Judet");
inline const QString TextPrimar = QStringLiteral("Primar comuna/oras/municipiu/sector mun.");
inline const QString TextSubtitlu = QStringLiteral(
    "privind beneficiarii si cuantumul pentru incalzirea locuintei cu lemne, carbuni, combustibili petrolieri");
inline const QString TextPerioada = QStringLiteral("Perioada");
inline const QString TextTotal = QStringLiteral("TOTAL");

inline const QString TitluNrCrt = QStringLiteral("NR. CRT");
inline const QString TitluTitular = QStringLiteral("TITULARUL AJUTORULUI");
inline const QString TitluCnp = QStringLiteral("CNP");
inline const QString TitluAct = QStringLiteral("SERIE SI NR ACT");
inline const QString TitluDispozitie = QStringLiteral("NUMAR DISPOZITIE PRIMAR");
inline const QString TitluAdresa = QStringLiteral("ADRESA TITULAR");
inline const QString TitluCuantum =
    QStringLiteral("CUANTUMUL LUNAR AL AJUTORULUI STABILIT PRIN DISPOZITIE A PRIMARULUI -LEI-");
inline const QString TitluLuni = QStringLiteral("PERIOADA PENTRU CARE SE ACORDA AJUTORUL  -LUNI- ");
inline const QString TitluValoare = QStringLiteral("VALOARE TOTALA A AJUTORULUI ACORDAT  -LEI- ");
inline const QString TitluSemnatura = QStringLiteral("SEMNATURA");

inline const QString MesajFaraPrimarie =
    QStringLiteral("Dupa ce iesiti din aceasta fereastra Introduceti datele primariei!");
inline const QString MesajTipNeprecizat = QStringLiteral("Tip neprecizat. Sunati la 0700-000000");

}  // namespace payments::heating
