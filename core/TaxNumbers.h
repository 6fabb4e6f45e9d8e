#pragma once
// CPF (eleven digits) and CNPJ (fourteen digits): printed layout and check digits.

#include <QString>

// ddd.ddd.ddd-dd from a CPF in any punctuation (points, commas, slashes and
// hyphens are dropped first, the rest placed by position).
QString FormatCpf(const QString &text);
// dd.ddd.ddd/dddd-dd, in the same way.
QString FormatCnpj(const QString &text);

// "True" when the check digits of the CPF are right, "False" when not, and ""
// (after a message) when a character that takes part in the sums is not a digit.
// Reads the first nine characters as the base and the last two as the check
// digits: eleven plain digits or ddddddddd-dd.
QString CheckCpf(const QString &text);
// The same for a CNPJ laid out ########/####-##: characters 1..8, the four that
// begin seven from the end, and the last two.
QString CheckCnpj(const QString &text);
