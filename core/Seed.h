#pragma once
// The rows a new installation needs before anyone works with it: the single rows
// of the settings tables, the positions of orders, service orders and the agenda,
// the payment form "DINHEIRO", and the answers of the company's stock and
// maximum-discount questions. Adds only what is missing, so it may run at every
// start.

class Db;

void seedCoreSettings(Db &db);
