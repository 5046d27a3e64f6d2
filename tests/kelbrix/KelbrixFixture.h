// Shared set-up of the library tests: a temporary folder, the library's messages routed to the
// scripted prompts, and objects created by class identity through the build's registry.
#pragma once

#include "platform/com/CreateObject.h"
#include "tests/support/ScriptedPrompts.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

namespace kelbrix_test {

inline void forwardToPrompts(const QString& text, const QString& title)
{
    ui::message(text, ui::Buttons::Ok, title);
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Sets (or, given nothing, removes) an environment variable for the life of the object.
class EnvOverride {
public:
    EnvOverride(const char* name, std::optional<QByteArray> value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvOverride()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

class KelbrixTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        com::setMessageSink(&forwardToPrompts);
    }
    void TearDown() override { com::setMessageSink(nullptr); }

    QString path(const QString& name) const { return dir.filePath(name); }

    template <class T>
    com::Ptr<T> create(const char* clsid, const char* iid)
    {
        return com::createObject<T>(QString::fromLatin1(clsid), iid);
    }

    QTemporaryDir dir;
};

}  // namespace kelbrix_test
