/*
 * Forwards what it hears within the same call, without filtering.
 */
#include "GUI/Utility/SBroadcastRepeater.h"

void SBroadcastRepeater::ListenToMessage(MessageT message, void* ioParam) {
    BroadcastMessage(message, ioParam);
}
