// The one error report and the guard around a command: what a database or library error shows,
// and that a failing command is reported once and stops there.
#include "support/ScriptedPrompts.h"

#include "platform/com/CreateObject.h"
#include "platform/db/DbError.h"
#include "platform/ui/ErrorReport.h"

#include <QObject>
#include <functional>
#include <stdexcept>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompts;

namespace {

struct ThrownError {
    const char* name;
    std::function<void()> raise;
    QString shown;
};

void PrintTo(const ThrownError& c, std::ostream* os) { *os << c.name; }

class ErrorReportTable : public ::testing::TestWithParam<ThrownError> {};

TEST_P(ErrorReportTable, ShowsNumberDescriptionAndSourceOnce)
{
    ScriptedPrompts script;
    script.expectMessage(GetParam().shown);
    QObject window;
    EXPECT_FALSE(ui::guarded(GetParam().raise, &window, ui::Icon::Critical));
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].text, GetParam().shown);
    EXPECT_EQ(script.seen()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(script.seen()[0].parent, &window);
    EXPECT_EQ(script.seen()[0].title, ui::defaultTitle());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ErrorReportTable,
    ::testing::Values(
        ThrownError{"database",
                    [] { throw db::DbException(db::DbError{db::JetError::TableNotFound, QStringLiteral("Nu exista tabela Cereri")}); },
                    QStringLiteral("3078 Nu exista tabela Cereri DAO.Database")},
        ThrownError{"library",
                    [] { throw com::ComError(429, QStringLiteral("Nu se poate crea obiectul"), QStringLiteral("Kelbrix")); },
                    QStringLiteral("429 Nu se poate crea obiectul Kelbrix")},
        ThrownError{"other", [] { throw std::runtime_error("disc plin"); }, QStringLiteral("disc plin")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ErrorReport, GuardRunsTheCommandAndStopsItAtTheError)
{
    int steps = 0;
    EXPECT_TRUE(ui::guarded([&] { ++steps; }));  // no prompt: any would fail the test
    ScriptedPrompts script;
    script.expectMessage(QStringLiteral("3167 sters"));
    EXPECT_FALSE(ui::guarded([&] {
        ++steps;
        throw db::DbException(db::DbError{db::JetError::RecordDeleted, QStringLiteral("sters")});
    }));
    EXPECT_EQ(steps, 2);
}

// Model code runs where no window can answer: the default responder of the windows side answers
// when no other is installed, and with neither the prompt is answered as if its box was closed.
class RecordingResponder : public ui::Responder {
public:
    ui::Response respond(const ui::Prompt& prompt) override
    {
        texts << prompt.text;
        return ui::Response{ui::Answer::Yes, QStringLiteral("raspuns"), {}};
    }
    QStringList texts;
};

TEST(PromptRouting, InstalledThenDefaultThenAnsweredAsClosed)
{
    ui::Responder* installed = ui::setResponder(nullptr);
    RecordingResponder dialogs;
    ui::Responder* previousDefault = ui::setDefaultResponder(&dialogs);
    EXPECT_EQ(ui::message(QStringLiteral("Intrebare"), ui::Buttons::YesNo), ui::Answer::Yes);
    EXPECT_EQ(ui::input(QStringLiteral("Nume")).value_or(QString()), QStringLiteral("raspuns"));
    {
        ScriptedPrompts script;  // a test's own responder goes before the default
        script.expectMessage(QStringLiteral("Scriptat"), ui::Answer::No);
        EXPECT_EQ(ui::message(QStringLiteral("Scriptat"), ui::Buttons::YesNo), ui::Answer::No);
    }
    EXPECT_EQ(dialogs.texts, (QStringList{QStringLiteral("Intrebare"), QStringLiteral("Nume")}));

    ui::setDefaultResponder(nullptr);
    EXPECT_EQ(ui::message(QStringLiteral("Nimeni"), ui::Buttons::YesNo), ui::Answer::No);
    EXPECT_EQ(ui::message(QStringLiteral("Nimeni"), ui::Buttons::OkCancel), ui::Answer::Cancel);
    EXPECT_FALSE(ui::input(QStringLiteral("Nimeni")).has_value());
    EXPECT_TRUE(ui::openFile(QStringLiteral("Nimeni"), QString(), QString()).isEmpty());

    ui::setDefaultResponder(previousDefault);
    ui::setResponder(installed);
}

}  // namespace
