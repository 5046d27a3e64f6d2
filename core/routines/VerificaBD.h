// Is the database file still reachable? Commands that touch the database call it first and stop
// when it gives false; it has shown its message by then.
#pragma once

namespace core {

bool VerificaBD();

}  // namespace core
