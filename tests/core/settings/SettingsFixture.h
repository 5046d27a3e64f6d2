// A program folder of its own for each test, the settings reset, the library's messages sent
// through the prompt service, and small helpers to write and read the settings files.
#pragma once

#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "platform/com/CreateObject.h"
#include "platform/ui/Prompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace core_test {

inline void mesajBiblioteca(const QString& text, const QString& titlu)
{
    ui::message(text, ui::Buttons::Ok, titlu);
}

class FolderProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        core::setFolderProgram(dir.path());
        core::resetSetari();
        core::resetGlobale();
        com::setMessageSink(&mesajBiblioteca);
        fisier = com::createFile();
    }

    void TearDown() override
    {
        fisier.reset();
        com::setMessageSink(nullptr);
        core::setFolderProgram(QString());
        core::resetSetari();
        core::resetGlobale();
    }

    void scrieFisier(const QString& nume, const QByteArray& continut)
    {
        QFile f(dir.filePath(nume));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(continut);
    }

    QString citeste(const char* sectiune, const char* cheie, const QString& nume = QStringLiteral("setari416.ini"))
    {
        return fisier->ReadKeyINI(dir.filePath(nume), QLatin1String(sectiune), QLatin1String(cheie));
    }

    QByteArray continut(const QString& nume)
    {
        QFile f(dir.filePath(nume));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    com::Ptr<kelbrix::_clsFile> fisier;
};

}  // namespace core_test
