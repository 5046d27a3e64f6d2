// The payment lists name the town hall's data as their own.
#pragma once

#include "core/townhall/DatePrimarie.h"

namespace payments {

using core::CitesteDatePrimarie;
using core::DatePrimarie;
using core::MesajFaraDatePrimarie;

}  // namespace payments
