// The application editor: a modal dialog that adds an application with its family, members,
// incomes, dwelling and goods, or modifies the selected one, and saves it all on OK.
#pragma once

#include "application/AddCerereCaller.h"

#include <QDialog>

namespace application {

class frmAddCerere : public QDialog {
    Q_OBJECT
public:
    explicit frmAddCerere(IAddCerereCaller& f, QWidget* parent = nullptr);
    ~frmAddCerere() override;

private:
    IAddCerereCaller& f_;
};

}  // namespace application
