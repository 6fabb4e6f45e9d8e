/*
 * Gives SQLite a text order and a LIKE, and the program the same rules for texts of its own.
 * registerOn() hooks two callbacks into a connection, and they hand SQLite's arguments to
 * compare() and like(). fold() drops case but keeps accents; primary() drops the accent too and
 * serves only the order. So keys and LIKE tell "jose" from "josé", while sorting keeps them side
 * by side.
 */
#include "data/Collation.h"

#include <QChar>
#include <QList>
#include <sqlite3.h>

namespace Collation {
namespace {

// Decodes one UTF-8 code point; advances `i`. Invalid bytes are taken as Latin-1.
char32_t decode(const unsigned char *s, int n, int &i)
{
    const unsigned char c = s[i++];
    if (c < 0x80) return c;
    // The lead byte tells how many continuation bytes follow. "é" is C3 A9: extra is 1, C3 & 1F
    // leaves 3, and (3 << 6) | 29 gives E9.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra > n) return c;
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if ((s[i] & 0xC0) != 0x80) return c;
        cp = (cp << 6) | (s[i++] & 0x3F);
    }
    return cp;
}

char32_t fold(char32_t c)
{
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

// The base letter of an accented one ("é" -> "e"), folded. U+FFFF sorts above
// every character, as in the server's ICU collation, so that a prefix followed
// by it bounds every text that begins with the prefix on both engines.
char32_t primary(char32_t c)
{
    if (c < 0x80) return fold(c);
    if (c == 0xFFFF) return 0x110000;
    char32_t f = fold(c);
    if (f >= 0xC0 && f <= 0x24F) {
        const QString d = QChar::decomposition(f);
        // A canonical decomposition gives up its mark (é is e plus U+0301, so e); the ligature ĳ
        // has only a compatibility one and stays itself.
        if (!d.isEmpty() && QChar::decompositionTag(f) == QChar::Canonical) f = fold(d.at(0).unicode());
    }
    return f;
}

int ptbrCollate(void *, int an, const void *a, int bn, const void *b)
{
    return compare(static_cast<const char *>(a), an, static_cast<const char *>(b), bn);
}

void likeFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const QString pattern = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[0])),
                                              sqlite3_value_bytes(argv[0]));
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[1])),
                                           sqlite3_value_bytes(argv[1]));
    QChar escape;
    if (argc == 3 && sqlite3_value_type(argv[2]) != SQLITE_NULL) {
        const QString e = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[2])));
        if (e.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e.at(0);
    }
    sqlite3_result_int(context, like(pattern, text, escape) ? 1 : 0);
}

// Walks pattern and text together and recurses at a %. For "a%c" on "abcbc", the c at index 2
// leaves text over, so the search goes on to the c at 4 and succeeds.
bool likeFrom(const QList<uint> &p, qsizetype pi, const QList<uint> &t, qsizetype ti, char32_t escape)
{
    while (pi < p.size()) {
        char32_t c = p[pi];
        // Tested before the wildcards, so that an escaped % or _ is compared as a plain character.
        // An escape that ends the pattern is treated like any other character.
        if (escape && c == escape && pi + 1 < p.size()) {
            if (ti >= t.size() || fold(t[ti]) != fold(p[pi + 1])) return false;
            pi += 2;
            ++ti;
            continue;
        }
        if (c == U'%') {
            while (pi < p.size() && p[pi] == U'%') ++pi;
            if (pi == p.size()) return true;
            for (qsizetype k = ti; k <= t.size(); ++k)
                if (likeFrom(p, pi, t, k, escape)) return true;
            return false;
        }
        if (ti >= t.size()) return false;
        if (c != U'_' && fold(c) != fold(t[ti])) return false;
        ++pi;
        ++ti;
    }
    return ti == t.size();
}

} // namespace

int compare(const char *a, int an, const char *b, int bn)
{
    const auto *sa = reinterpret_cast<const unsigned char *>(a);
    const auto *sb = reinterpret_cast<const unsigned char *>(b);
    // Pass 1: accent- and case-blind. Pass 2: case-blind, accents count.
    int secondary = 0;
    int i = 0, j = 0;
    while (i < an && j < bn) {
        const char32_t ca = decode(sa, an, i);
        const char32_t cb = decode(sb, bn, j);
        if (ca == cb) continue;
        const char32_t pa = primary(ca), pb = primary(cb);
        if (pa != pb) return pa < pb ? -1 : 1;
        // The first accent difference is kept for a tie. "josés" sorts before "joset" because s <
        // t, though é > e; "jose" against "josé" returns -1 from here.
        if (secondary == 0) {
            const char32_t fa = fold(ca), fb = fold(cb);
            if (fa != fb) secondary = fa < fb ? -1 : 1;
        }
    }
    if (i < an) return 1;
    if (j < bn) return -1;
    return secondary;
}

QString equalityKey(const QString &text)
{
    QList<uint> folded = text.toUcs4();
    for (uint &c : folded) c = fold(c);
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(folded.constData()), folded.size());
}

bool like(const QString &pattern, const QString &text, QChar escape)
{
    const QList<uint> p = pattern.toUcs4();
    const QList<uint> t = text.toUcs4();
    return likeFrom(p, 0, t, 0, escape.isNull() ? 0 : escape.unicode());
}

void registerOn(sqlite3 *db)
{
    sqlite3_create_collation_v2(db, "PTBR", SQLITE_UTF8, nullptr, ptbrCollate, nullptr);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // SQLite runs x LIKE y as like(y, x), with a third argument for ESCAPE, so both forms must be
    // replaced to follow the same rules.
    sqlite3_create_function(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr);
    sqlite3_create_function(db, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr);
}

} // namespace Collation
