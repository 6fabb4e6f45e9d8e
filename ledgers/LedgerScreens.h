#pragma once
// Registers the screens of the bills, cash book and banks under their names
// (app/ calls this at start, next to the other subsystems' registrations).
void registerLedgerScreens();
