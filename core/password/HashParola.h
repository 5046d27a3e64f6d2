// The stored form of the start-up password: "$pbkdf2-sha256$<iterations>$<salt>$<key>", salt
// (16 random bytes) and key (32 bytes) in base64, the key derived with PBKDF2-HMAC-SHA-256 from
// the password's UTF-8 bytes. The iterations travel with each hash so that they can grow later.
#pragma once

#include <QString>

namespace core {

inline constexpr int kIteratiiParola = 600000;

// A fresh salt each call. Throws std::runtime_error when no random bytes can be had.
QString hashParola(const QString& parola, int iteratii = kIteratiiParola);

// True when the stored text is a well-formed hashed form.
bool esteFormaHash(const QString& stocat);

// Derives the key of `parola` with the stored salt and iterations and compares it in full, in
// constant time. False when `stocat` is not a well-formed hashed form.
bool potrivesteHash(const QString& parola, const QString& stocat);

}  // namespace core
