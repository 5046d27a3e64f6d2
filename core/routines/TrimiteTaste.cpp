/*
 * Maps the wait flag onto immediate or queued delivery by the platform key sender.
 */
#include "TrimiteTaste.h"

#include "platform/ui/KeySender.h"

namespace core {

void TrimiteTaste(const QString& taste, bool asteapta)
{
    ui::sendKeys(taste, asteapta ? ui::KeyDelivery::Now : ui::KeyDelivery::Queued);
}

}  // namespace core
