/*
 * Sends the library's messages to the host's sink when one is set, else to a modal box in a
 * widgets application, else to stderr.
 */
#include "Messages.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace kelbrix {
namespace {
MessageSink g_sink = nullptr;
}

void setMessageSink(MessageSink sink)
{
    g_sink = sink;
}

void showMessage(const QString& text)
{
    if (g_sink) {
        g_sink(text, kLibraryName);
        return;
    }
    // A QCoreApplication without widgets cannot show a box, so only a QApplication instance gets
    // one.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox box(QMessageBox::NoIcon, kLibraryName, text, QMessageBox::Ok);
        box.exec();
        return;
    }
    std::fprintf(stderr, "%s: %s\n", qPrintable(kLibraryName), qPrintable(text));
}

}  // namespace kelbrix
