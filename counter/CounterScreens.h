#pragma once
// Registers the counter-sale subsystem's screens under their names (app/ calls this at start).

void registerCounterScreens();
