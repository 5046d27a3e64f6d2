// Shared main of the test executables: an offscreen application object (with widgets only for
// the programs that test windows), the numeric locale and the font substitutions set as the
// program sets them at start (so texts are measured in the faces a clerk sees), the program's
// keyboard layer for the programs that test windows (so windows take keys as a clerk's), a prompt
// responder that fails any prompt no test expected (so nothing ever waits for a person), a
// listener that takes off after each test what it installed on the application (so the tests pass
// in any order), and GoogleTest.
#include "platform/ui/DesignFonts.h"
#include "platform/ui/Prompts.h"
#include "support/ApplicationAsFound.h"

#include <clocale>

#ifdef TARVOLIN_TEST_WINDOWS
#include "platform/ui/KeyboardBehaviour.h"

#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include <gtest/gtest.h>

namespace {

class FailingResponder : public ui::Responder {
public:
    ui::Response respond(const ui::Prompt& prompt) override
    {
        ADD_FAILURE() << "prompt with no script: " << prompt.text.toStdString();
        return ui::Response{prompt.buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Cancel, {}, {}};
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ui::installFontSubstitutions();
#ifdef TARVOLIN_TEST_WINDOWS
    ui::KeyboardBehaviour::install();
#endif
    FailingResponder failing;
    ui::setResponder(&failing);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::ApplicationAsFound);
    const int result = RUN_ALL_TESTS();
    ui::setResponder(nullptr);
    return result;
}
