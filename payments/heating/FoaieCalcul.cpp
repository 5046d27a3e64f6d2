#include "payments/heating/FoaieCalcul.h"

#include <QProcess>

namespace payments::heating {
namespace {

bool lansareReala(const QString& program, const QStringList& argumente)
{
    return QProcess::startDetached(program, argumente);
}

Lansator& lansatorCurent()
{
    static Lansator l = lansareReala;
    return l;
}

}  // namespace

Lansator setLansator(Lansator lansator)
{
    Lansator vechi = lansatorCurent();
    lansatorCurent() = lansator ? std::move(lansator) : Lansator(lansareReala);
    return vechi;
}

bool deschideInCalcul(const QString& cale)
{
    return lansatorCurent()(ProgramCalcul, {QStringLiteral("--calc"), cale});
}

}  // namespace payments::heating
