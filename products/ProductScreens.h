#pragma once
// Registers the product subsystem's screens under their names (app/ calls this at start).

void registerProductScreens();
