#pragma once
// Marks a plain function or constant as part of the dialog bundle's interface: exported under its
// own unadorned name. Everything else of the bundle is built hidden and stays internal.

#define BMCOCOA_EXPORT extern "C" __attribute__((visibility("default")))
