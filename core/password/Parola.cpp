/*
 * Checks and writes the start-up password kept in the settings, which can be empty, plain text or
 * the hashed form.
 */
#include "Parola.h"

#include "HashParola.h"
#include "core/settings/Setari.h"
#include "platform/com/CreateObject.h"

#include <openssl/crypto.h>

namespace core {
namespace {

// Only the length can end the comparison early; equal lengths are compared over all their UTF-16
// units.
bool egaleInTimpConstant(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    return CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(QChar)) == 0;
}

}  // namespace

bool VerificaParola(const QString& tastat)
{
    const QString& stocat = setari().pass;
    // With no stored password, only an empty entry passes.
    if (stocat.isEmpty())
        return tastat.isEmpty();
    if (esteFormaHash(stocat))
        return potrivesteHash(tastat, stocat);
    return egaleInTimpConstant(stocat, tastat);
}

bool ParolaInClar()
{
    const QString& stocat = setari().pass;
    return !stocat.isEmpty() && !esteFormaHash(stocat);
}

void ScrieParola(kelbrix::_clsFile& fisier, const QString& parola)
{
    // An empty password is stored as empty, which VerificaParola then reads as "no password".
    ScrieSetare(fisier, QStringLiteral("pass"), parola.isEmpty() ? QString() : hashParola(parola));
}

void ScrieParola(const QString& parola)
{
    // A file object is created just for this write.
    auto fisier = com::createFile();
    ScrieParola(*fisier, parola);
}

}  // namespace core
