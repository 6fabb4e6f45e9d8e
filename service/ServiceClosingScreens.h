#pragma once
// Registers the service-order closing screens under their names ("Fechaos").
void registerServiceClosingScreens();
