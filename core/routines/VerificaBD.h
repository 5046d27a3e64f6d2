// Is the database file still reachable? Commands that touch the database call it first and stop
// when it gives false; it has shown its message by then.
#pragma once

namespace core {

bool VerificaBD();

// Creates the file object that VerificaBD uses (loading its library) ahead of the first command,
// so that the first search does not pay for it. A failure is left for VerificaBD to report.
void PregatesteVerificaBD();

}  // namespace core
