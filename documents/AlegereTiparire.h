// What the decision-print choice does without its widgets: the rows of its lists, the reading of
// its range boxes and the answer that OK hands to the main window.
#pragma once

#include "documents/Anexa2Caller.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <utility>

namespace documents {

// The options of the left panel, in their order; ModTiparAnexa2 is the index + 1.
enum class OptiuneTiparire { LunaCererilor = 0, NrCerere = 1, NrDispozitie = 2, ListaAfisata = 3 };

// Texts of the "Cereri cu cuantum:" list.
inline constexpr char CuantumNeacordare[] = "NEACORDARE - egal cu 0";
inline constexpr char CuantumAcordare[] = "ACORDARE - diferit de 0";

// The twelve months: (1, "Ianuarie") to (12, "Decembrie").
QList<std::pair<QVariant, QString>> randuriLuni();
// The kinds of application: (1, "cu sot/sotie/etc") and (2, "monoparental").
QList<std::pair<QVariant, QString>> randuriTipCerere();

// A range box: its text, without surrounding blanks, must be a number (a point for decimals),
// which is rounded to a whole number (halves to even) and must lie in 0..32767.
std::optional<int16_t> numarInterval(const QString& text);

// The left panel as the clerk left it.
struct AlegereAnexa2 {
    OptiuneTiparire optiune = OptiuneTiparire::LunaCererilor;
    QVariant luna;     // the code of the month chosen in cboLuna; null when its text is no month
    QString min;       // the two boxes of the chosen range option
    QString max;
};

enum class CampAlegere { Luna, Min, Max };
struct EroareAlegere {
    CampAlegere camp;
    QString mesaj;
};

// Checks the choice and, when it holds, hands it to the caller: ModTiparAnexa2, the bounds of a
// range option, the working month (in memory only) for the month option, then ESTE_OK true.
// On a failure nothing is handed back.
std::optional<EroareAlegere> aplicaAlegere(const AlegereAnexa2& alegere, IAnexa2Caller& f);

}  // namespace documents
