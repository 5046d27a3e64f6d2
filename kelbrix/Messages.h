// The library's own message boxes: OK button only, the library's name as title. They go to the
// host's prompt service when the host installed one.
#pragma once

#include "kelbrix/Kelbrix.h"

namespace kelbrix {

// The title of the library's boxes and the source of its errors.
inline const QString kLibraryName = QStringLiteral("Kelbrix");

void setMessageSink(MessageSink sink);
void showMessage(const QString& text);

}  // namespace kelbrix
