#pragma once
// QuickDraw's geometry records, which every manager shares, live in the platform core.

#include "Platform/Core/MacTypes.h"
