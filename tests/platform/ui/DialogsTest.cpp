// The windows side of the prompt service: the seam through which one window opens another.
#include "platform/ui/Dialogs.h"

#include <QDialog>
#include <gtest/gtest.h>

TEST(Prompts, DialogSeamCanBeIntercepted)
{
    QDialog dialog;
    auto previous = ui::setDialogRunner([](QDialog& d) {
        d.setObjectName(QStringLiteral("seen"));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(ui::execDialog(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("seen"));
    ui::setDialogRunner(previous);
}
