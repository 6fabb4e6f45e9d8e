#pragma once
// Registers the customer subsystem's screens under their names (app/ calls this at start).

void registerCustomerScreens();
