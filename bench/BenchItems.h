#pragma once
// The one table the database-facade benchmarks read and write, on either engine,
// and the two statements they time beside the raw client library.

#include "data/Schema.h"

namespace BenchItems {
inline const char *const lookupSql = "SELECT NOME, VALOR FROM Bench_ITEMS WHERE CODIGO = ?";
inline const char *const insertSql = "INSERT INTO Bench_ITEMS (CODIGO, NOME, VALOR) VALUES (?, ?, ?)";

inline Schema &schema()
{
    static Schema s = [] {
        Schema schema;
        schema.table(QStringLiteral("Bench_ITEMS")).cols(QStringLiteral("CODIGO NOME VALOR:amount")).key(QStringLiteral("CODIGO"), 6);
        return schema;
    }();
    return s;
}
} // namespace BenchItems
