// The customer registry form with 50,000 customers: opening it, the duplicate
// check when the name box is left, and filling the name lists ("Mostrar").
#include "bench/BenchMain.h"
#include "customers/Cadastro.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "tests/support/AnsweringDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

constexpr int kCustomers = 50000;

// The data set the benchmarks of this program share. It changes process-wide state (program
// folder, dialogs, main database), so only one may exist at a time.
class Registry {
public:
    Registry()
    {
        // Has to come before Db::openMain, which opens the database of the program folder.
        ProgramFolder::setPath(m_folder.path());
        // Every question is answered No, so the duplicate check never fills the form.
        Dialogs::install(std::make_unique<AnsweringDialogs>(Dialogs::Answer::No));
        Db &db = Db::openMain();
        Transaction tx(db);
        for (int i = 1; i <= kCustomers; ++i) {
            // Codes are padded to five digits, so customer 42 is "00042"; the 50,000 customers fit
            // that width.
            const QString n = QString::number(i);
            db.insert(QStringLiteral("Cada_CADA"),
                      {{QStringLiteral("CODIGO"), n.rightJustified(5, QLatin1Char('0'))},
                       {QStringLiteral("A1"), QStringLiteral("CLIENTE %1 DA SILVA").arg(i)},
                       {QStringLiteral("A2"), QStringLiteral("APELIDO %1").arg(i)},
                       {QStringLiteral("A3"), QStringLiteral("15/03/2025")},
                       {QStringLiteral("A4"), QStringLiteral("(27) 3333-%1").arg(i)},
                       {QStringLiteral("A12"), QStringLiteral("VITÓRIA")},
                       {QStringLiteral("A24"), n.rightJustified(11, QLatin1Char('1'))},
                       {QStringLiteral("A26"), QStringLiteral("CLIENTE")},
                       {QStringLiteral("A36"), QStringLiteral("Observações do cliente %1").arg(i)}});
        }
        for (int i = 1; i <= 20; ++i)
            db.insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), QString::number(i).rightJustified(4, QLatin1Char('0'))},
                                                    {QStringLiteral("X2"), QStringLiteral("VENDEDOR %1").arg(i)}});
        tx.commit();
    }
    ~Registry()
    {
        // Closed here because m_folder is destroyed after this body and deletes the directory with
        // the database in it.
        Db::closeMain();
        Dialogs::install(nullptr);
        ProgramFolder::setPath({});
    }

private:
    QTemporaryDir m_folder;
};

Registry &registry()
{
    // Built at the first call. Each benchmark therefore calls registry() before its loop, which
    // keeps the filling out of the figures.
    static Registry r;
    return r;
}

void openRegistryForm(benchmark::State &state)
{
    registry();
    for (auto _ : state) {
        // The form is never shown: the figure covers its construction and its destruction.
        Cadastro form;
        benchmark::DoNotOptimize(&form);
    }
}
BENCHMARK(openRegistryForm)->Unit(benchmark::kMillisecond);

void duplicateCheckOnLeavingTheName(benchmark::State &state)
{
    registry();
    Cadastro form;
    int i = 0;
    for (auto _ : state) {
        // Each round takes another stored customer, from 2 up to 50,000 and then 1, typed in lower
        // case although the rows are in capitals.
        form.A1->setEditText(QStringLiteral("cliente %1 da silva").arg(++i % kCustomers + 1));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        // Sent directly, so the handler has finished when the call returns and its time belongs to
        // this round.
        QApplication::sendEvent(form.A1, &out);
    }
}
BENCHMARK(duplicateCheckOnLeavingTheName)->Unit(benchmark::kMillisecond);

void showNameLists(benchmark::State &state)
{
    registry();
    Cadastro form;
    // click() runs the connected slots before it returns.
    for (auto _ : state) form.Command21->click();
    state.counters["names"] = form.A1->count();
}
BENCHMARK(showNameLists)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) { return runBenchmarks(argc, argv, Needs::Windows); }
