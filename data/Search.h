#pragma once
// Conditions for typed searches, always with bound parameters. The typed text
// is matched literally: "%" and "_" typed by the user are not wildcards.

#include "data/Db.h"

namespace Search {

struct Condition {
    QString sql;    // to put after WHERE (or AND)
    Params params;
};

// Rows whose `column` begins with `prefix` (case-blind, accents kept): a range
// on the column's PTBR index, narrowed by LIKE.
Condition beginsWith(const QString &column, const QString &prefix);
// Rows whose `column` contains `text` anywhere (case-blind, accents kept).
Condition contains(const QString &column, const QString &text);
// The LIKE pattern of a literal text, with "!" as the escape character.
QString escapeLike(const QString &text);

} // namespace Search
