#pragma once
// Registers the service-order opening screens under their names (app/ calls this at start).

void registerServiceOrderScreens();
