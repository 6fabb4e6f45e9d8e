/*
 * Turns database result codes into the Portuguese sentences the user reads, and raises them as
 * DbError. Both sentence functions take codes in SQLite's numbering, so a server failure has to be
 * expressed as one of those codes first. The two-argument raise picks the embedded database's
 * sentence and hands over to the three-argument one, which logs the detail and then throws.
 */
#include "data/DbFailure.h"

#include "data/Db.h"
#include "platform/ErrorLog.h"
#include "platform/ProgramFolder.h"

#include <sqlite3.h>

namespace DbFailure {

QString sentence(int code)
{
    // Compared whole, before the mask below: this extended code has SQLITE_READONLY as its low
    // byte, so after masking it would be told as a folder without write permission.
    if (code == SQLITE_READONLY_DBMOVED)
        return QStringLiteral("O arquivo dados.db foi apagado ou substituído enquanto o programa estava aberto. Feche o "
                              "programa e abra de novo.");
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE, 2067, gives
    // 19, SQLITE_CONSTRAINT.
    switch (code & 0xFF) {
    case SQLITE_FULL:
        return QStringLiteral("O disco está cheio. Libere espaço no disco e repita a operação.");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return QStringLiteral("A pasta do programa (%1) não permite gravar. Peça a quem cuida do computador "
                              "permissão de gravação na pasta e no arquivo dados.db e repita a operação.")
            .arg(ProgramFolder::path());
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("O banco de dados está danificado. Restaure a cópia de segurança (Backup) mais recente "
                              "da pasta do programa.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("O banco de dados está em uso por outra estação. Aguarde um instante e tente de novo.");
    case SQLITE_IOERR:
        return QStringLiteral("O disco não pôde ser lido ou gravado. Verifique o disco e repita a operação.");
    case SQLITE_NOMEM:
        return QStringLiteral("Falta memória no computador. Feche outros programas e repita a operação.");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("O banco de dados não aceitou o registro: há outro com a mesma chave ou falta um dado "
                              "obrigatório.");
    default:
        return QStringLiteral("O banco de dados recusou a operação. Os detalhes foram gravados no arquivo erros.log "
                              "da pasta do programa.");
    }
}

QString serverSentence(int code)
{
    switch (code & 0xFF) {
    case SQLITE_FULL:
        return QStringLiteral("O disco do servidor do banco de dados está cheio. Peça a quem cuida do servidor que "
                              "libere espaço e repita a operação.");
    case SQLITE_READONLY:
        return QStringLiteral("O banco de dados do servidor só permite leitura agora; nada foi gravado.");
    case SQLITE_PERM:
        return QStringLiteral("O usuário do servidor do banco de dados não tem permissão para esta operação. Peça a "
                              "quem cuida do servidor que dê ao usuário a posse da base.");
    // These causes read the same on either engine. The other sentences of sentence() speak of the
    // program folder, dados.db or the local disk, so a code not listed here takes the server's
    // general text instead.
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CONSTRAINT:
    case SQLITE_NOMEM:
        return sentence(code);
    default:
        return QStringLiteral("O servidor do banco de dados recusou a operação. Os detalhes foram gravados no arquivo "
                              "erros.log da pasta do programa.");
    }
}

void raise(int code, const QString &detail) { raise(code, detail, sentence(code)); }

void raise(int code, const QString &detail, const QString &sentence)
{
    // Logged before the throw because the DbError carries only the sentence and the code; the
    // detail would otherwise be lost to whoever catches it.
    ErrorLog::write(QStringLiteral("Banco de dados (código %1): %2").arg(code).arg(detail));
    throw DbError(sentence, code);
}

} // namespace DbFailure
