#include "products/ProductScreens.h"

#include "core/Screens.h"

void registerProductScreens() {}
