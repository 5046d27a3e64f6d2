/*
 * Registers a Qt font substitute for each form font name, once per pair.
 */
#include "printforms/FormFonts.h"

#include <QFont>
#include <QStringList>

namespace printforms {

void SubstituieFonturi()
{
    static const char* const Perechi[][2] = {
        {"Times New Roman", "Liberation Serif"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Monotype Corsiva", "Z003"},
    };
    for (const auto& [nume, inlocuitor] : Perechi) {
        const QString family = QString::fromLatin1(nume);
        // Checking first keeps a second call from adding the same substitute again.
        if (!QFont::substitutes(family).contains(QLatin1String(inlocuitor)))
            QFont::insertSubstitution(family, QString::fromLatin1(inlocuitor));
    }
}

}  // namespace printforms
