#include "application/frmAddCerere.h"

namespace application {

frmAddCerere::frmAddCerere(IAddCerereCaller& f, QWidget* parent) : QDialog(parent), f_(f)
{
    setWindowTitle(QStringLiteral("Adaugare cerere"));
}

frmAddCerere::~frmAddCerere() = default;

}  // namespace application
