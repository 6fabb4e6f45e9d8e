#pragma once
// Registers the web-shop screens under their names, for the menus and for the
// screens of earlier subsystems that open them.
void registerWebshopScreens();
