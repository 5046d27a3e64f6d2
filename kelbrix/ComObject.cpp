/*
 * One process-wide counter, created on first use.
 */
#include "ComObject.h"

namespace kelbrix {

std::atomic<long>& moduleUseCount()
{
    static std::atomic<long> count{0};
    return count;
}

}  // namespace kelbrix
