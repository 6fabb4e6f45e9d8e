#pragma once
// Registers the supplier and carrier registries and the serial-number screen
// under their names (app/ calls this at start).

void registerSupplierScreens();
