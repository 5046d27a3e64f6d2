/*
 * Reads the number at the start of a text. citesteNumar splits off the sign, the integer digits
 * and the decimal digits, and both public readers build their result from those parts. Val builds
 * a double from them; ValIntreg builds an integer and rounds it to the even neighbour.
 */
#include "Val.h"

#include <limits>

namespace core {
namespace {

struct NumarCitit {
    bool negativ = false;
    QString intreg;   // digits before the point
    QString zecimale; // digits after the point
    bool gasit = false;
};

NumarCitit citesteNumar(const QString& text)
{
    NumarCitit n;
    int i = 0;
    const int len = text.size();
    // Spaces and tabs are skipped, but no other whitespace.
    while (i < len && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < len && (text[i] == u'-' || text[i] == u'+')) {
        n.negativ = text[i] == u'-';
        ++i;
    }
    while (i < len && text[i] >= u'0' && text[i] <= u'9')
        n.intreg += text[i++];
    if (i < len && text[i] == u'.') {
        ++i;
        while (i < len && text[i] >= u'0' && text[i] <= u'9')
            n.zecimale += text[i++];
    }
    // A lone sign or point has no digits, so "-" and "." read as 0.
    n.gasit = !n.intreg.isEmpty() || !n.zecimale.isEmpty();
    return n;
}

}  // namespace

double Val(const QString& text)
{
    const NumarCitit n = citesteNumar(text);
    if (!n.gasit)
        return 0.0;
    const QString sir = (n.intreg.isEmpty() ? QStringLiteral("0") : n.intreg) + u'.'
                        + (n.zecimale.isEmpty() ? QStringLiteral("0") : n.zecimale);
    const double v = sir.toDouble();
    return n.negativ ? -v : v;
}

int64_t ValIntreg(const QString& text)
{
    const NumarCitit n = citesteNumar(text);
    if (!n.gasit)
        return 0;
    constexpr int64_t maxim = std::numeric_limits<int64_t>::max() / 10 - 1;
    int64_t v = 0;
    for (QChar c : n.intreg) {
        // Once v passes maxim, later digits are dropped and v stays at the last value it reached.
        if (v > maxim)
            break;  // far outside any setting's range: saturate
        v = v * 10 + (c.unicode() - u'0');
    }
    if (!n.zecimale.isEmpty()) {
        const int prima = n.zecimale[0].unicode() - u'0';
        bool restNenul = false;
        for (int i = 1; i < n.zecimale.size(); ++i)
            restNenul = restNenul || n.zecimale[i] != u'0';
        // Over 5, or exactly 5 followed by a nonzero digit, rounds up; an exact half rounds up
        // only from an odd v: "2.5" gives 2, "3.5" gives 4, "2.51" gives 3.
        if (prima > 5 || (prima == 5 && (restNenul || v % 2 == 1)))
            ++v;
    }
    // Rounding is done on the magnitude before the sign is applied, so "-2.5" gives -2 and "-3.5"
    // gives -4.
    return n.negativ ? -v : v;
}

}  // namespace core
