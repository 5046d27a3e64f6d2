/*
 * Checks the stored password form. hashParola builds a $pbkdf2-sha256$ string that carries its
 * iteration count, potrivesteHash recomputes the hash from that string and compares, and
 * esteFormaHash accepts only well-formed strings. Each hash gets a fresh salt, so two hashes of
 * the same password differ and yet both verify.
 */
#include "core/password/HashParola.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr int kIteratiiTest = 1000;  // the stored iterations are read back; a few keep tests quick

TEST(HashParola, RoundTripAndRefusal)
{
    const QString hash = core::hashParola(QStringLiteral("Secret 1"), kIteratiiTest);
    EXPECT_TRUE(core::esteFormaHash(hash));
    EXPECT_LE(hash.size(), 254);
    // The stored form must fit in 254 characters and must not contain the plain password.
    EXPECT_FALSE(hash.contains(QStringLiteral("Secret")));
    EXPECT_TRUE(core::potrivesteHash(QStringLiteral("Secret 1"), hash));
    EXPECT_FALSE(core::potrivesteHash(QStringLiteral("secret 1"), hash));
    EXPECT_FALSE(core::potrivesteHash(QStringLiteral("Secret 1 "), hash));
    EXPECT_FALSE(core::potrivesteHash(QString(), hash));
}

TEST(HashParola, FreshSaltEachTimeAndUnicodeAsUtf8)
{
    // The accent in parolă must reach the hash input, so the unaccented parola fails against it.
    const QString parola = QString::fromUtf8("parolă");
    const QString a = core::hashParola(parola, kIteratiiTest);
    const QString b = core::hashParola(parola, kIteratiiTest);
    EXPECT_NE(a, b);
    EXPECT_TRUE(core::potrivesteHash(parola, a));
    EXPECT_TRUE(core::potrivesteHash(parola, b));
    EXPECT_FALSE(core::potrivesteHash(QStringLiteral("parola"), a));
}

TEST(HashParola, DefaultIterationsAreStored)
{
    const QString hash = core::hashParola(QStringLiteral("x"));
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$pbkdf2-sha256$%1$").arg(core::kIteratiiParola)));
}

// The refused forms are: no prefix, the prefix alone, a non-numeric count, a count of zero, a
// shortened key and an extra field. The literal $1000$ must match kIteratiiTest, or the zero-count
// case would be left unchanged.
TEST(HashParola, MalformedFormsAreNotHashes)
{
    const QString bun = core::hashParola(QStringLiteral("x"), kIteratiiTest);
    const QStringList rele = {
        QStringLiteral("parola"),
        QStringLiteral("$pbkdf2-sha256$"),
        QStringLiteral("$pbkdf2-sha256$abc$AAAA$BBBB"),
        QString(bun).replace(QStringLiteral("$1000$"), QStringLiteral("$0$")),
        bun.left(bun.size() - 4),  // key cut short
        bun + QStringLiteral("$x"),
    };
    for (const QString& r : rele) {
        EXPECT_FALSE(core::esteFormaHash(r)) << r.toStdString();
        EXPECT_FALSE(core::potrivesteHash(QStringLiteral("x"), r)) << r.toStdString();
    }
}

}  // namespace
