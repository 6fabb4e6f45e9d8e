#pragma once
// Registers the stock screens under their names: the stock documents, the bulk
// price readjustment, the product labels, the e-mailed price list and the product
// import (app/ calls this at start).

void registerStockScreens();
