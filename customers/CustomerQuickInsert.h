#pragma once
// The "Inclui no Cadastro" button of the service-order, quote and order screens:
// adds the typed customer to the registry and tells the user how it went.

#include "customers/CustomerRecord.h"

class Db;

// Runs CustomerRecord::quickInsert and shows its message: "Cliente não encontrado."
// for an empty name (the caller then puts the focus back into its name box),
// "Este nome já se encontra cadastrado." or "Inclusão realizada com sucesso.";
// "Operação não realizada." when the database refuses the insert.
CustomerRecord::QuickInsert quickInsertCustomer(Db &db, const CustomerRow &row);
