/*
 * Fills a shop database with rows that recursive SQL counts from 1 to n, so the large tables take
 * one statement each and their rows are made inside SQLite. The string helpers supply fragments of
 * that SQL: one opens the WITH clause, one adds the name tables to it, and two turn an index
 * expression into a name or a date. build joins them in one transaction, and showAllBills later
 * times the bills window on whichever database is open. Values follow from the row number by
 * arithmetic, so two builds at the same scale hold the same data.
 */
#pragma once
// The ten-year shop the heavy-screen and server benchmarks run on: a shop several
// times busier than a real one, built through the schema registry and bulk SQL
// (the embedded database's own SQL, so it is built in dados.db):
//   100,000 customers, 50,000 products, 1,000,000 cash-book lines, 300,000 bills
//   (about 190,000 open), 200,000 service orders with 600,000 part lines,
//   300,000 counter-sale lines and 100,000 agenda entries.
// TOLVANE_BENCH_SCALE (default 1) shrinks or grows it.

#include "core/ResultGrid.h"
#include "data/Db.h"
#include "ledgers/BUSCON.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <benchmark/benchmark.h>

namespace TenYearShop {

inline int scaled(int rows)
{
    // Read once, at the first call. Text that is not a number gives 0, which the minimum below
    // turns into a count of 1.
    static const double scale = qEnvironmentVariableIsSet("TOLVANE_BENCH_SCALE")
                                    ? qEnvironmentVariable("TOLVANE_BENCH_SCALE").toDouble()
                                    : 1.0;
    // The minimum of 1 matters because build divides by some of these counts in SQL, where SQLite
    // answers a division by zero with NULL. At scale 0.001, scaled(100) is int(0.1) = 0 and
    // becomes 1.
    return qMax(1, int(rows * scale));
}

// The numbers 1..n, the first names and surnames the generated names are made of.
inline QString numbers(int n) { return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(n); }
// Begins with a comma because it continues the WITH clause of numbers() and must follow it
// directly. The keys run from 0 to 19 and from 0 to 9 to match the remainders taken in nameOf; a
// missing key would make the whole joined name NULL.
inline const QString kNames = QStringLiteral(
    ", f(k, name) AS (VALUES (0,'ANA'),(1,'BRUNO'),(2,'CARLA'),(3,'DANIEL'),(4,'EDUARDO'),(5,'FERNANDA'),(6,'GABRIEL'),"
    "(7,'HELENA'),(8,'IGOR'),(9,'JOÃO'),(10,'KÁTIA'),(11,'LUCAS'),(12,'MARIA'),(13,'NATÁLIA'),(14,'OTÁVIO'),(15,'PAULA'),"
    "(16,'RAFAEL'),(17,'SÍLVIA'),(18,'TIAGO'),(19,'VITÓRIA')), "
    "l(k, name) AS (VALUES (0,'SILVA'),(1,'SOUZA'),(2,'OLIVEIRA'),(3,'SANTOS'),(4,'PEREIRA'),(5,'LIMA'),(6,'COSTA'),"
    "(7,'RIBEIRO'),(8,'ALMEIDA'),(9,'GOMES')) ");
// The name of customer i.
inline QString nameOf(const QString &i)
{
    // Index 25 gives 25 % 20 = 5 and 25 / 20 % 10 = 1, hence "FERNANDA SOUZA 000025". An index of
    // several terms must bring its own parentheses, since it is put straight before % and /. The
    // statement must also include kNames, which defines f and l.
    return QStringLiteral("(SELECT name FROM f WHERE k = %1 % 20) || ' ' || (SELECT name FROM l WHERE k = (%1 / 20) % 10) "
                          "|| ' ' || printf('%06d', %1)")
        .arg(i);
}
inline QString dayOf(const QString &i, int days = 3652)
{
    // The remainder keeps the offset between 0 and days - 1, so an expression that reaches `days`
    // wraps round to 2015-03-15.
    return QStringLiteral("date('2015-03-15', '+' || ((%1) % %2) || ' days')").arg(i).arg(days);
}

// The order of the concatenated pieces is the order of the column list in each INSERT: a column
// added to one has to be added at the same place in the other.
inline void build(Db &db)
{
    const int customers = scaled(100000), products = scaled(50000), cash = scaled(1000000), bills = scaled(300000),
              orders = scaled(200000), parts = scaled(600000), sales = scaled(300000);
    // One transaction spares a commit for each statement.
    Transaction tx(db);
    db.execute(QStringLiteral("INSERT INTO Cada_CADA (CODIGO, A1, A2, A4, A12, A26) ") + numbers(customers) + kNames +
               QStringLiteral("SELECT printf('%05d', i), ") + nameOf(QStringLiteral("i")) +
               QStringLiteral(", 'APELIDO ' || i, '(27) 3333-' || printf('%04d', i % 10000), 'VITÓRIA', 'CLIENTE' FROM n"));
    // Multiplying by 7919 scatters the names, so that name order differs from code order: product
    // 1 is "PRODUTO 007919 MODELO 1", while product 127 gets 1005713 % 1000003 = 5710 and sorts
    // before it.
    db.execute(QStringLiteral("INSERT INTO Esto_ESTO (CODIGO, E5, E3, E7, E22, E18, E10, E23, E30, E8, St) ") + numbers(products) +
               QStringLiteral("SELECT printf('%06d', i), 'PRODUTO ' || printf('%06d', (i * 7919) % 1000003) || ' MODELO ' || i, "
                              "'789' || printf('%010d', i), 'MARCA ' || (i % 50), (i % 997) + 0.9, (i % 997) + 0.5, (i % 997) + 0.1, "
                              "'REAL', i % 40, (i % 500) + 0.5, CASE WHEN i % 20 = 0 THEN 'INATIVO' ELSE 'ATIVO' END FROM n"));
    db.execute(QStringLiteral("INSERT INTO FORNEX_CLI (a2) ") + numbers(scaled(2000)) +
               QStringLiteral("SELECT 'FORNECEDOR ' || printf('%05d', i) FROM n"));
    db.execute(QStringLiteral("INSERT INTO TRAN_cli (a2) ") + numbers(scaled(100)) +
               QStringLiteral("SELECT 'TRANSPORTADORA ' || printf('%04d', i) FROM n"));
    // i * 3652 / n spreads the rows evenly in date order; multiplying first keeps the integer
    // division from giving 0 for nearly all rows. Of 1,000,000 rows, row 500,000 falls on day
    // 1826. The last row reaches day 3652, and the limit of 3653 keeps it from wrapping to the
    // first day.
    db.execute(QStringLiteral("INSERT INTO Caixa_CADA (codigo, A1, A2, A3, A4, A5, A6, PLANO) ") + numbers(cash) +
               QStringLiteral("SELECT printf('%07d', i), ") + dayOf(QStringLiteral("i * 3652 / ") + QString::number(cash), 3653) +
               QStringLiteral(", CASE WHEN i % 3 = 0 THEN 'Débito' ELSE 'Crédito' END, printf('%06d', i % 300000), "
                              "'DINHEIRO', ((i * 7919) % 100000) / 100.0, 'Venda ' || i, 'Vendas-Balcão.' FROM n"));
    // Remainders 0 to 62 of each hundred stay open (BX 'A', no PG or VP), which makes 189,000 of
    // 300,000; the others are paid in full 20 days after D2. The limit of 3700 leaves room for the
    // added 30 days, as 3652 + 30 = 3682. The index i % customers + 1 stays within 1 to customers,
    // so D9 equals the name of a registered customer.
    db.execute(QStringLiteral("INSERT INTO Contas_CADA (CODIGO, D1, D2, D3, D4, D5, D6, D7, D8, D9, BX, PG, VP) ") +
               numbers(bills) + kNames + QStringLiteral("SELECT printf('%06d', i), CASE WHEN i % 2 = 0 THEN 'Pagar' ELSE 'Receber' END, ") +
               dayOf(QStringLiteral("i * 3652 / ") + QString::number(bills)) + QStringLiteral(", ") +
               dayOf(QStringLiteral("i * 3652 / ") + QString::number(bills) + QStringLiteral(" + 30"), 3700) +
               QStringLiteral(", 'NF ' || i, ((i * 7919) % 100000) / 100.0, 'HISTÓRICO ' || (i % 30), 'BOLETO', 'Aluguel', ") +
               nameOf(QStringLiteral("(i % ") + QString::number(customers) + QStringLiteral(" + 1)")) +
               QStringLiteral(", CASE WHEN i % 100 < 63 THEN 'A' ELSE 'F' END, CASE WHEN i % 100 < 63 THEN NULL ELSE ") +
               dayOf(QStringLiteral("i * 3652 / ") + QString::number(bills) + QStringLiteral(" + 20"), 3700) +
               QStringLiteral(" END, CASE WHEN i % 100 < 63 THEN NULL ELSE ((i * 7919) % 100000) / 100.0 END FROM n"));
    db.execute(QStringLiteral("INSERT INTO OS_OS (CODIGO, O1, O2, O4, O13, O14, O15, O21, O12) ") + numbers(orders) + kNames +
               QStringLiteral("SELECT printf('%05d', i), ") + nameOf(QStringLiteral("(i % ") + QString::number(customers) + QStringLiteral(" + 1)")) +
               QStringLiteral(", ") + dayOf(QStringLiteral("i * 3652 / ") + QString::number(orders)) +
               QStringLiteral(", '(27) 3333-' || printf('%04d', i % 10000), 'NOTEBOOK', 'MARCA ' || (i % 30), 'SN' || printf('%08d', i), "
                              "CASE WHEN i % 10 = 0 THEN 'Aberta' ELSE 'Fechada' END, ") +
               dayOf(QStringLiteral("i * 3652 / ") + QString::number(orders) + QStringLiteral(" + 5"), 3700) + QStringLiteral(" FROM n"));
    // Three lines share an order: rows 1 to 3 give (i - 1) / 3 + 1 = 1, and row 4 gives 2.
    db.execute(QStringLiteral("INSERT INTO OS2_OS2 (CODIGO, O1, O2, O21, T6, T7, T8, T9, T11, T12, SERI) ") + numbers(parts) +
               QStringLiteral("SELECT printf('%05d', (i - 1) / 3 + 1), 'CLIENTE', ") +
               dayOf(QStringLiteral("i * 3652 / ") + QString::number(parts)) +
               QStringLiteral(", 'Fechada', 1, printf('%06d', i % 50000 + 1), 'PEÇA ' || (i % 50000), 'UN', 25.5, 25.5, '' FROM n"));
    // Two lines share a sale number, which is why the total of 51.0 is twice the subtotal of 25.5.
    db.execute(QStringLiteral("INSERT INTO C50_C50 (numero, vendedor, nominal, data, forma, total, quantidade, codigo, custo, "
                              "descricao, unitario, subtotal, telefone) ") +
               numbers(sales) + kNames + QStringLiteral("SELECT printf('%06d', (i - 1) / 2 + 1), 'VENDEDOR ' || (i % 5), ") +
               nameOf(QStringLiteral("(i % ") + QString::number(customers) + QStringLiteral(" + 1)")) + QStringLiteral(", ") +
               dayOf(QStringLiteral("i * 3652 / ") + QString::number(sales)) +
               QStringLiteral(", 'DINHEIRO', 51.0, 1, printf('%06d', i % 50000 + 1), 10.0, 'PRODUTO ' || (i % 50000), 25.5, 25.5, '' FROM n"));
    db.execute(QStringLiteral("INSERT INTO AGENDA_AGENDA (CODIGO, A1, A2, A3, A4) ") + numbers(scaled(100000)) +
               QStringLiteral("SELECT printf('%07d', i), ") + dayOf(QStringLiteral("i * 3652 / ") + QString::number(scaled(100000))) +
               QStringLiteral(", '10:00', 'Ligar para o cliente ' || i, 'ANA' FROM n"));
    for (int i = 1; i <= 10; ++i)
        db.execute(QStringLiteral("INSERT INTO SALA_SALA (X1, X2) VALUES (?, ?)"),
                   {QString::number(i).rightJustified(4, QLatin1Char('0')), QStringLiteral("VENDEDOR %1").arg(i)});
    tx.commit();
    // Run after the inserts, so that the query planner's statistics describe the filled tables.
    db.execute(QStringLiteral("ANALYZE"));
}

// BUSCON "Ver Todas" on the shop that is open: the first screen of the bills with
// their count and total.
inline void showAllBills(benchmark::State &state)
{
    BUSCON form;
    form.show();
    // Handles the events of showing the window before the clock starts.
    QApplication::processEvents();
    for (auto _ : state) {
        form.Command6->click();
        // Inside the timed loop, so work the click leaves to the event loop is counted too.
        QApplication::processEvents();
    }
    state.counters["rows shown"] = form.Grid1->rowCount();
    state.counters["bills"] = form.NN->text().toDouble();
}

} // namespace TenYearShop
