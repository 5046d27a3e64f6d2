// What the tests of the grid reports share: a starter database, the working month (March 2009
// unless a test moves it), a grid to build into, its rows read as text, and the messages a build
// showed.
#pragma once

#include "application/AppFixture.h"
#include "core/routines/Functii.h"
#include "core/settings/Setari.h"
#include "platform/grid/ReportGrid.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace test_support {

class GridReportTest : public app_test::BazaTest {
protected:
    void SetUp() override
    {
        app_test::BazaTest::SetUp();
        core::InitLuni();
        luna(3, 2009);
    }
    void TearDown() override
    {
        core::resetNumeLuni();
        app_test::BazaTest::TearDown();
    }

    static void luna(int l, int an)
    {
        core::setari().LunaSetata = uint8_t(l);
        core::setari().AnSetat = int16_t(an);
    }

    // Row `row` from column 1 to `cols`, TAB between the cells.
    static QString rand(const grid::ReportGrid& g, int row, int cols = -1)
    {
        QStringList cells;
        const int last = cols < 0 ? g.Cols() - 1 : cols;
        for (int c = 1; c <= last; ++c)
            cells << g.text(row, c);
        return cells.join(u'\t');
    }

    // The messages a build showed.
    std::vector<QString> mesaje;
    std::function<void(const QString&)> colecteaza() { return [this](const QString& t) { mesaje.push_back(t); }; }

    grid::ReportGrid grila;
};

}  // namespace test_support
