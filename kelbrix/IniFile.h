// Settings files ("[Section]" lines followed by "Key=Value" lines), read and written the way
// the private-profile functions of the old platform did: section and key names compare
// without case and without surrounding blanks, every other line and comment stays as it was,
// a missing file or section is created, and a value comes back cut to 254 characters.
#pragma once

#include <QString>

namespace kelbrix::ini {

inline constexpr int kMaxValueLength = 254;

// The value, or empty text when the file, section or key is missing.
QString readKey(const QString& file, const QString& section, const QString& key);

// Sets Key=Value in the section, creating file and section when missing. False when the file
// cannot be read or written, or when a name or the value would break the file's lines.
bool writeKey(const QString& file, const QString& section, const QString& key, const QString& value);

}  // namespace kelbrix::ini
