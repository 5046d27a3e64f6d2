// The start-up password: the one check every password test goes through, and the one writer.
#pragma once

#include "kelbrix/Kelbrix.h"

#include <QString>

namespace core {

// True when no password is set and `tastat` is empty, when the stored hashed form matches, or
// when a plain stored text equals `tastat` exactly (case and blanks count).
bool VerificaParola(const QString& tastat);

// True when the stored password is a plain text (neither empty nor the hashed form).
bool ParolaInClar();

// Sets the password to the hashed form of `parola` (a fresh salt each time), or clears it for
// an empty text, and writes it to setari416.ini. Memory changes even when the file cannot be
// written. Throws com::ComError when the library object cannot be created.
void ScrieParola(const QString& parola);
void ScrieParola(kelbrix::_clsFile& fisier, const QString& parola);

}  // namespace core
