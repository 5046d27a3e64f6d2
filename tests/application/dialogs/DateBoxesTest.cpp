// The date boxes of the application editor and of the member editor: each takes a date typed
// the usual ways, refuses an impossible one with its message and keeps its earlier date, and
// opens its calendar at its date or at today.
#include "DialogFixture.h"

#include "application/AddCerereCaller.h"
#include "application/frmAddCerere.h"
#include "application/member/frmAddMembru.h"
#include "support/DateTyping.h"

#include <functional>
#include <optional>

namespace {

// The main window's side of a new application.
class ApelantCerereNoua : public application::IAddCerereCaller {
public:
    uint8_t Adaug() const override { return 1; }
    db::RecordSet* RecCereri() override { return recCereri ? &*recCereri : nullptr; }
    void setRecCereri(db::RecordSet rs) override { recCereri.emplace(std::move(rs)); }
    db::RecordSet* RecFam() override { return recFam ? &*recFam : nullptr; }
    void setRecFam(db::RecordSet rs) override { recFam.emplace(std::move(rs)); }
    void setESTE_OK(bool) override {}

    std::optional<db::RecordSet> recCereri;
    std::optional<db::RecordSet> recFam;
};

class DateBoxesTest : public dialogs_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // A member being modified: leaving its code (valid) for a date box says nothing.
        membri = {dialogs_test::titularCuCnpValid()};
    }

    ApelantCerereNoua apelant;
    uint8_t adaug = 2;
    uint8_t elemMat = 0;
    bool ok = false;
    core::ListaMembri membri;
};

TEST_F(DateBoxesTest, EveryDateBoxTakesTypedDatesAndOpensItsCalendar)
{
    struct Case {
        const char* box;
        std::function<std::unique_ptr<QDialog>()> open;
    };
    const auto cerere = [this] { return std::make_unique<application::frmAddCerere>(apelant); };
    const auto membru = [this] {
        return std::make_unique<application::frmAddMembru>(application::GazdaMembru{adaug, elemMat, ok, membri});
    };
    const Case cases[] = {{"dtpData_0", cerere}, {"dtpData_1", cerere}, {"dtpData_0", membru}, {"dtpData_1", membru}};
    for (const Case& c : cases) {
        std::unique_ptr<QDialog> window = c.open();
        SCOPED_TRACE(window->metaObject()->className() + std::string(".") + c.box);
        window->show();
        testing_support::expectTypableDateBox(ctl<ui::NullableDateEdit>(*window, QLatin1String(c.box)),
                                              testing_support::EmptyDate::Allowed);
    }
}

}  // namespace
