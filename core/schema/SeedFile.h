// Reading the seed files: found in their folder whatever the letter case of their name, read as
// UTF-8, or as Windows-1250 when they are not valid UTF-8 (files kept from older installations).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace core::schema {

// The path of the file named `nume` in `folder`, compared without regard to case; when there is
// none, the path under the name as given.
QString gasesteFisier(const QString& folder, const QString& nume);

QString decodeazaText(const QByteArray& octeti);
// The lines of a text, without their terminators (CR LF, LF or CR).
QStringList randuriText(const QByteArray& octeti);
// False when the file cannot be read.
bool citesteRanduri(const QString& cale, QStringList* randuri);

}  // namespace core::schema
