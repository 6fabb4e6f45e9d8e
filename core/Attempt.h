#pragma once
// Runs one data action of a screen and shows what went wrong, so that no handler
// repeats the same catch blocks: a row locked by another user gives "Operação não
// realizada.", a typed value that does not fit its column gives its own message,
// any other database failure its text.

#include "data/Db.h"
#include "data/Values.h"
#include "platform/Dialogs.h"

// Shows the message of a database failure.
void showDbFailure(const DbError &error);

// Runs `action`; false (after the message) when it failed.
template <typename Action> bool attempt(Action &&action)
{
    try {
        action();
        return true;
    } catch (const ValueError &e) {
        Dialogs::warn(e.message());
    } catch (const DbError &e) {
        showDbFailure(e);
    }
    return false;
}
