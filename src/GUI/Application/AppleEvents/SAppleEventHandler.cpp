/*
 * Defines the virtual destructor through which handlers are destroyed by base pointer.
 */
#include "GUI/Application/AppleEvents/SAppleEventHandler.h"

SAppleEventHandler::~SAppleEventHandler() = default;
