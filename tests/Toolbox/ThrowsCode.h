#pragma once
// The shared test helper, under the name the foundation classes' tests include.

#include "Support/ThrowsCode.h"
