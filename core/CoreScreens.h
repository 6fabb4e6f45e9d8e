#pragma once
// Registers the core's own screens under their names (app/ calls this at start,
// next to the registrations of the other subsystems).

void registerCoreScreens();
