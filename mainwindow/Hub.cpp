// The hub's wiring: which windows of the other folders the main window opens in this build.
#include "mainwindow/MainCommands.h"

namespace mainwindow {

MainCommands hubCommands()
{
    MainCommands commands;
    return commands;
}

}  // namespace mainwindow
