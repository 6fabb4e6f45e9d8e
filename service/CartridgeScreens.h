#pragma once
// Registers the simplified service order, cartridge and exchange screens by their names.
void registerCartridgeScreens();
