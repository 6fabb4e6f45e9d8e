/*
 * Reads the option lists behind drop-downs and edits them through a single input box, where the
 * typed text itself decides between adding and deleting.
 */
#include "service/ServiceLists.h"

#include "core/PickList.h"
#include "data/Db.h"
#include "platform/Dialogs.h"

namespace ServiceLists {
QStringList column(Db &db, const QString &sql)
{
    QStringList values;
    for (RecordSet rs = db.query(sql); !rs.eof(); rs.moveNext()) values << rs.text(0);
    return values;
}

QStringList employeeNames(Db &db) { return column(db, QStringLiteral("SELECT \"X2\" FROM \"SALA_SALA\" ORDER BY \"X2\"")); }
QStringList options(Db &db, const QString &table) { return PickList::options(db, {table}); }
TypeAhead::Lookup productDescriptions() { return TypeAhead::column(QStringLiteral("Esto_ESTO"), QStringLiteral("E5")); }

bool editOption(Db &db, const QString &table, const QString &proposed)
{
    const std::optional<QString> answer =
        Dialogs::input(QStringLiteral("Digite a nova opção e clique no botão OK "), QStringLiteral("Cadastro"), proposed);
    // A cancelled or empty input ends here with the list unchanged.
    if (!answer || answer->isEmpty()) return false;
    // The match ignores case: with "Azul" listed, typing "azul" leads to the deletion question
    // instead of adding a second spelling.
    if (!PickList::options(db, {table}).contains(*answer, Qt::CaseInsensitive)) return PickList::add(db, {table}, *answer);
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão: ") + *answer + QStringLiteral("?"), QStringLiteral("Cadastro")))
        return false;
    PickList::remove(db, {table}, *answer);
    Dialogs::info(QStringLiteral("Operação realizada com sucesso."));
    return true;
}
} // namespace ServiceLists
