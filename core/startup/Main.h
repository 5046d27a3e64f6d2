// The start-up: finds and opens the database, loads the settings, brings the schema up to date,
// asks for the password when one is set, fills the month names and shows the main window.
// Every failure on the way ends the program before the main window is shown.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace core {

using FabricaFereastraPrincipala = std::function<std::unique_ptr<QWidget>()>;
using ActualizareSchema = std::function<void(db::Database& BazaDate, const QString& CaleBD)>;

// Returns the main window, shown, for the event loop to run; null when the program must end.
// `actualizare` is the schema upgrade (the real one unless a test puts another in its place).
std::unique_ptr<QWidget> Main(const FabricaFereastraPrincipala& fereastraPrincipala,
                              const ActualizareSchema& actualizare = {});

}  // namespace core
