#include "kelbrix/Kelbrix.h"
// (placeholder: the classes come with the library frame)
