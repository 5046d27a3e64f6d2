#include "ClassRegistry.h"
