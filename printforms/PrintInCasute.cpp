#include "printforms/PrintInCasute.h"

#include "core/routines/Functii.h"

#include <QStringList>

namespace printforms {

void PrintInCasute(DrawTarget& target, const QString& text, double x, double y, double step, bool rightAlign)
{
    if (text.isEmpty())
        return;
    QStringList c;
    core::SirLaCaractere(text, c);
    const int n = int(c.size());
    for (int i = 0; i < n; ++i) {
        // Right-aligned, the characters still go from the first to the last.
        target.setCurrentX(rightAlign ? x - (n - 1 - i) * step : x + i * step);
        target.setCurrentY(y);
        target.Print(c[i]);
    }
}

}  // namespace printforms
