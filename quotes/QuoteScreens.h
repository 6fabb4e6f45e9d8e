#pragma once
// Registers the quotes subsystem's screens under their names (app/ calls this at start).

void registerQuoteScreens();
