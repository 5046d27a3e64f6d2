// The workbook reader of the grid tests, shared here.
#pragma once
#include "platform/grid/XlsxReader.h"
