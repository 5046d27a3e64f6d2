// The process-wide settings: read from setari416.ini and setariapl.ini by LoadSetari at start-up,
// changed only through the writers below. Everything else reads them here, never the files.
#pragma once

#include "kelbrix/Kelbrix.h"

#include <QString>
#include <cstdint>

namespace core {

struct Setari {
    // Generale
    QString pass;                 // empty, the hashed form, or (before conversion) a plain text
    // Ordonari
    QString NrCerereAnexa3;
    // Fonturi: the report font, number 0
    uint8_t FontSize0 = 10;
    QString FontName0 = QStringLiteral("Times New Roman");
    uint8_t FontB0 = 0;           // any value other than 0 is bold
    uint8_t FontI0 = 0;
    uint8_t FontU0 = 0;
    // Afisari
    uint8_t AfisCereri = 1;
    // Fisiere
    QString Anexa3 = QStringLiteral("Centralizator.xls");
    QString Anexa4 = QStringLiteral("Statistica.xls");
    QString StatPlata = QStringLiteral("StatPlata.xls");
    // Generale
    uint8_t Anexa2ExportWord = 0;
    QString StrSat;
    uint8_t PermiteCerere = 0;
    uint8_t ReteaSetat = 0;
    // StPlata
    uint8_t StPlTabelat = 0;
    uint8_t HeightRowStPlata = 36;
    uint8_t StPlColNrC = 0;
    // Sanatate
    uint8_t SanatZecimale = 0;
    uint8_t SanatShowSuspend = 0;
    QString SanatCateg = QStringLiteral("TAS");
    uint8_t SanatShowAsigurati = 0;
    uint8_t Sanat18Ani = 0;
    uint8_t SanatParinti = 0;
    uint8_t SanatAnexa3Sume = 0;
    uint8_t SanatReprLegal = 1;
    // App (setariapl.ini)
    uint8_t AppWord = 1;
    // Setari: the working month and year
    uint8_t LunaSetata = 1;
    int16_t AnSetat = 2008;
};

Setari& setari();
void resetSetari();  // tests: back to the defaults

// Reads every setting from the settings files through `fisier`, writes back the defaults that
// are written back, and replaces a plain password by its hashed form when the file takes it.
void LoadSetari(kelbrix::_clsFile& fisier);

// Writers: write the key of `cheie` ("FontSize0", "AppWord", "LunaSetata", ...) to its settings
// file and set it in memory. A number is written as its decimal digits and kept in memory by
// the same rule the loader reads with. An unknown key throws std::invalid_argument.
// They create their own library object; failing that they throw com::ComError.
void ScrieSetare(const QString& cheie, const QString& valoare);
void ScrieSetare(const QString& cheie, int valoare);

// Written to the file only: the new folder takes effect at the next start; nothing reads the
// other one.
void ScrieCaleBD(const QString& folder);
void ScrieAfisSerieStatPlata(int valoare);

// The same with a library object the caller already holds.
void ScrieSetare(kelbrix::_clsFile& fisier, const QString& cheie, const QString& valoare);

}  // namespace core
