#pragma once
// Registers the order screens under their names (app/ calls this at start).
void registerOrderScreens();
