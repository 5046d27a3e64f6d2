/*
 * Hashes the start-up password and checks typed text against a stored hash. A hash is written as
 * "$pbkdf2-sha256$<iterations>$<salt>$<key>". hashParola derives the key from a fresh random salt
 * and writes it in that form. citesteForma is the one parser of that text: esteFormaHash only asks
 * whether it parses, and potrivesteHash uses the stored salt and iterations to derive the key
 * again and compare it.
 */
#include "HashParola.h"

#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace core {
namespace {

constexpr int kOctetiSare = 16;
constexpr int kOctetiCheie = 32;
constexpr int kIteratiiMaxime = 100000000;
const QString kMarcaj = QStringLiteral("$pbkdf2-sha256$");

// Runs PBKDF2-HMAC-SHA-256 over the UTF-8 bytes of the password and always yields exactly
// kOctetiCheie bytes; any OpenSSL failure throws rather than return an uninitialised key.
QByteArray deriva(const QString& parola, const QByteArray& sare, int iteratii)
{
    const QByteArray text = parola.toUtf8();
    QByteArray cheie(kOctetiCheie, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(text.constData(), int(text.size()),
                          reinterpret_cast<const unsigned char*>(sare.constData()), int(sare.size()),
                          iteratii, EVP_sha256(), kOctetiCheie,
                          reinterpret_cast<unsigned char*>(cheie.data())) != 1)
        throw std::runtime_error("PBKDF2 failed");
    return cheie;
}

// The three fields of a parsed stored hash; filled only by citesteForma.
struct FormaHash {
    int iteratii = 0;
    QByteArray sare;
    QByteArray cheie;
};

bool citesteForma(const QString& stocat, FormaHash& forma)
{
    if (!stocat.startsWith(kMarcaj))
        return false;
    // The text after the marker must split into exactly three parts, so an extra or missing '$'
    // rejects the whole form.
    const QStringList parti = stocat.mid(kMarcaj.size()).split(u'$');
    if (parti.size() != 3)
        return false;
    bool ok = false;
    forma.iteratii = parti[0].toInt(&ok);
    // Bounds the iteration count read from stored text, so a stored value cannot make a single
    // check derive for an unbounded time.
    if (!ok || forma.iteratii < 1 || forma.iteratii > kIteratiiMaxime)
        return false;
    const auto sare = QByteArray::fromBase64Encoding(parti[1].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto cheie = QByteArray::fromBase64Encoding(parti[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Exact sizes are required, which also guarantees that the comparison over kOctetiCheie bytes
    // in potrivesteHash stays inside both buffers.
    if (!sare || !cheie || (*sare).size() != kOctetiSare || (*cheie).size() != kOctetiCheie)
        return false;
    forma.sare = *sare;
    forma.cheie = *cheie;
    return true;
}

}  // namespace

QString hashParola(const QString& parola, int iteratii)
{
    QByteArray sare(kOctetiSare, Qt::Uninitialized);
    // A salt is never derived from weak randomness; a failed RAND_bytes throws instead.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(sare.data()), kOctetiSare) != 1)
        throw std::runtime_error("no random bytes for the password salt");
    const QByteArray cheie = deriva(parola, sare, iteratii);
    return kMarcaj + QString::number(iteratii) + u'$' + QString::fromLatin1(sare.toBase64()) + u'$'
           + QString::fromLatin1(cheie.toBase64());
}

bool esteFormaHash(const QString& stocat)
{
    FormaHash forma;
    return citesteForma(stocat, forma);
}

bool potrivesteHash(const QString& parola, const QString& stocat)
{
    FormaHash forma;
    if (!citesteForma(stocat, forma))
        return false;
    const QByteArray cheie = deriva(parola, forma.sare, forma.iteratii);
    // CRYPTO_memcmp takes the same time wherever the keys first differ.
    return CRYPTO_memcmp(cheie.constData(), forma.cheie.constData(), kOctetiCheie) == 0;
}

}  // namespace core
