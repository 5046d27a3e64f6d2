/*
 * Registers Qt font substitutions so that the designed face names draw in installed faces, and
 * builds the fixed font the forms were laid out in.
 */
#include "platform/ui/DesignFonts.h"

#include <QStringList>

namespace ui {

void installFontSubstitutions()
{
    static const char* const Perechi[][2] = {
        {"Times New Roman", "Liberation Serif"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Monotype Corsiva", "Z003"},
    };
    for (const auto& [nume, inlocuitor] : Perechi) {
        const QString family = QString::fromLatin1(nume);
        // Checked first, so calling it again never lists the same substitute twice.
        if (!QFont::substitutes(family).contains(QLatin1String(inlocuitor)))
            QFont::insertSubstitution(family, QString::fromLatin1(inlocuitor));
    }
}

QFont designFont(bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

}  // namespace ui
