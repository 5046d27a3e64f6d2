// Each test leaves the application as it found it: a translator that a test installed (the
// Romanian texts of Qt's own dialogs and menus) is taken off when the test ends, so that the next
// test reads Qt's texts as they were. The shared main of the tests listens with it to every test.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QTranslator>

#include <gtest/gtest.h>

namespace testing_support {

class ApplicationAsFound : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { before_ = translators(); }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (QTranslator* t : translators())
            if (!before_.contains(t))
                delete t;  // which also takes it off the application
    }

private:
    static QList<QTranslator*> translators()
    {
        return QCoreApplication::instance()->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly);
    }
    QList<QTranslator*> before_;
};

}  // namespace testing_support
