/*
 * Holds one SQL script, as a compile-time string, that brings a database to the point where the
 * translated statements can run on it. The order of its statements matters: the collation comes
 * before the functions that name it, the GLOB pattern translator before the functions that call
 * it, and each function before its operator. It can run again on a database that already has these
 * objects: functions and aggregates are replaced, the table and the drops carry their own
 * existence clauses, and the collation and operators are looked up in the catalog first, because
 * CREATE OPERATOR has no such clause.
 */
#pragma once
// What a server database needs beside the tables so the program's SQL runs as on
// SQLite: the collation ptbr, our LIKE, GLOB, SQLite's lenient casts and a few of
// its functions. Created with the schema (the text counts in its fingerprint);
// the session puts public before pg_catalog in its search path, so our LIKE,
// replace and round take the place of the built-in ones.

namespace PgSupport {
// Bodies write pg_catalog. before built-ins that public redefines; otherwise public.replace or
// public.round could call itself. COLLATE "C" is needed wherever text is searched or matched,
// since ptbr is nondeterministic. The GLOB pattern a*.[^]x] becomes ^a.*\.[^\]x]$, anchored so the
// whole text must match. The integer cast reads ' 12abc' as 12 and 'abc' as 0, while NULL stays
// NULL through STRICT; 18 digits always fit a bigint. The real cast uses (?:...) groups because
// substring would return only a capturing group. Rounding passes through numeric so 2.5 gives 3.
// Unreadable text dates make strftime return NULL instead of failing the query.
inline constexpr const char *sql = R"SQL(
DO $do$ BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_collation WHERE collname = 'ptbr' AND collnamespace = 'public'::regnamespace) THEN
    -- Equality ignores case and keeps accents; order is accent-blind first.
    CREATE COLLATION public.ptbr (provider = icu, locale = 'und-u-ks-level2', deterministic = false);
  END IF;
END $do$;

CREATE TABLE IF NOT EXISTS public.schemainfo (name text PRIMARY KEY, value text);

-- LIKE folds case as the collation does and keeps accents; a nondeterministic
-- collation cannot LIKE on the server, so the fold is done here.
CREATE OR REPLACE FUNCTION public.tolvane_like(text, text) RETURNS boolean
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $f$ SELECT pg_catalog.lower($1 COLLATE public.ptbr) COLLATE "C" OPERATOR(pg_catalog.~~)
                pg_catalog.lower($2 COLLATE public.ptbr) COLLATE "C" $f$;
CREATE OR REPLACE FUNCTION public.tolvane_not_like(text, text) RETURNS boolean
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $f$ SELECT NOT (pg_catalog.lower($1 COLLATE public.ptbr) COLLATE "C" OPERATOR(pg_catalog.~~)
                     pg_catalog.lower($2 COLLATE public.ptbr) COLLATE "C") $f$;

-- GLOB: case-sensitive, * ? and [...] as SQLite has them.
CREATE OR REPLACE FUNCTION public.tolvane_glob_regex(pattern text) RETURNS text
  LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $f$
DECLARE
  out text := '^';
  c text;
  i int := 1;
  n int := pg_catalog.length(pattern);
  inclass boolean := false;
BEGIN
  WHILE i <= n LOOP
    c := pg_catalog.substr(pattern, i, 1);
    IF inclass THEN
      IF c = ']' THEN inclass := false; END IF;
      out := out || CASE WHEN c = '\' THEN '\\' ELSE c END;
    ELSIF c = '*' THEN out := out || '.*';
    ELSIF c = '?' THEN out := out || '.';
    ELSIF c = '[' THEN
      inclass := true;
      out := out || '[';
      IF pg_catalog.substr(pattern, i + 1, 1) = '^' THEN out := out || '^'; i := i + 1; END IF;
      IF pg_catalog.substr(pattern, i + 1, 1) = ']' THEN out := out || '\]'; i := i + 1; END IF;
    ELSIF pg_catalog.strpos('.^$+(){}|\', c COLLATE "C") > 0 THEN out := out || '\' || c;
    ELSE out := out || c;
    END IF;
    i := i + 1;
  END LOOP;
  RETURN out || '$';
END $f$;
CREATE OR REPLACE FUNCTION public.tolvane_glob(text, text) RETURNS boolean
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $f$ SELECT ($1 COLLATE "C") OPERATOR(pg_catalog.~) public.tolvane_glob_regex($2) $f$;
CREATE OR REPLACE FUNCTION public.tolvane_not_glob(text, text) RETURNS boolean
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $f$ SELECT NOT (($1 COLLATE "C") OPERATOR(pg_catalog.~) public.tolvane_glob_regex($2)) $f$;

DO $do$ BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_operator WHERE oprname = '~~' AND oprnamespace = 'public'::regnamespace) THEN
    CREATE OPERATOR public.~~ (LEFTARG = text, RIGHTARG = text, FUNCTION = public.tolvane_like);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_operator WHERE oprname = '!~~' AND oprnamespace = 'public'::regnamespace) THEN
    CREATE OPERATOR public.!~~ (LEFTARG = text, RIGHTARG = text, FUNCTION = public.tolvane_not_like);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_operator WHERE oprname = '#~#' AND oprnamespace = 'public'::regnamespace) THEN
    CREATE OPERATOR public.#~# (LEFTARG = text, RIGHTARG = text, FUNCTION = public.tolvane_glob);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_operator WHERE oprname = '!#~#' AND oprnamespace = 'public'::regnamespace) THEN
    CREATE OPERATOR public.!#~# (LEFTARG = text, RIGHTARG = text, FUNCTION = public.tolvane_not_glob);
  END IF;
END $do$;

-- Substring searches are exact in SQLite; the server refuses them under ptbr.
CREATE OR REPLACE FUNCTION public.replace(text, text, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  AS $f$ SELECT pg_catalog.replace($1 COLLATE "C", $2 COLLATE "C", $3) $f$;
CREATE OR REPLACE FUNCTION public.strpos(text, text) RETURNS integer
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  AS $f$ SELECT pg_catalog.strpos($1 COLLATE "C", $2 COLLATE "C") $f$;
CREATE OR REPLACE FUNCTION public.instr(text, text) RETURNS integer
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  AS $f$ SELECT pg_catalog.strpos($1 COLLATE "C", $2 COLLATE "C") $f$;

-- CAST(x AS INTEGER) and CAST(x AS REAL): the leading number of the text, 0 when none.
CREATE OR REPLACE FUNCTION public.tolvane_integer(text) RETURNS bigint
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  AS $f$ SELECT COALESCE(substring(pg_catalog.ltrim($1 COLLATE "C") FROM '^[+-]?[0-9]{1,18}')::bigint, 0) $f$;
CREATE OR REPLACE FUNCTION public.tolvane_real(text) RETURNS double precision
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  AS $f$ SELECT COALESCE(substring(pg_catalog.ltrim($1 COLLATE "C")
                         FROM '^[+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?')::double precision, 0) $f$;

-- round() rounds half away from zero, on numbers of either kind.
CREATE OR REPLACE FUNCTION public.round(double precision) RETURNS double precision
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $f$ SELECT pg_catalog.round($1::numeric)::double precision $f$;
CREATE OR REPLACE FUNCTION public.round(double precision, integer) RETURNS double precision
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $f$ SELECT pg_catalog.round($1::numeric, $2)::double precision $f$;

-- strftime with the codes the program uses.
CREATE OR REPLACE FUNCTION public.strftime(text, timestamp) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $f$
  SELECT pg_catalog.replace(pg_catalog.replace(pg_catalog.replace(pg_catalog.replace(pg_catalog.replace(
         pg_catalog.replace(pg_catalog.replace($1 COLLATE "C",
           '%d', pg_catalog.to_char($2, 'DD')), '%m', pg_catalog.to_char($2, 'MM')),
           '%Y', pg_catalog.to_char($2, 'YYYY')), '%H', pg_catalog.to_char($2, 'HH24')),
           '%M', pg_catalog.to_char($2, 'MI')), '%S', pg_catalog.to_char($2, 'SS')), '%%', '%') $f$;
CREATE OR REPLACE FUNCTION public.strftime(text, date) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $f$ SELECT public.strftime($1, $2::timestamp) $f$;
CREATE OR REPLACE FUNCTION public.strftime(text, text) RETURNS text
  LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $f$
BEGIN
  RETURN public.strftime($1, $2::timestamp);
EXCEPTION WHEN others THEN
  RETURN NULL;
END $f$;

-- TOTAL(): the sum as a real number, 0 for no rows, NULLs passed over. Built on
-- the server's own addition (as sum() is), so it is as fast and runs in parallel.
CREATE OR REPLACE AGGREGATE public.total(numeric) (
  SFUNC = pg_catalog.numeric_add, STYPE = numeric, INITCOND = '0', COMBINEFUNC = pg_catalog.numeric_add,
  FINALFUNC = pg_catalog.float8, PARALLEL = SAFE);
CREATE OR REPLACE AGGREGATE public.total(double precision) (
  SFUNC = pg_catalog.float8pl, STYPE = double precision, INITCOND = '0', COMBINEFUNC = pg_catalog.float8pl,
  PARALLEL = SAFE);
CREATE OR REPLACE AGGREGATE public.total(bigint) (
  SFUNC = pg_catalog.int8_sum, STYPE = numeric, INITCOND = '0', COMBINEFUNC = pg_catalog.numeric_add,
  FINALFUNC = pg_catalog.float8, PARALLEL = SAFE);
DROP FUNCTION IF EXISTS public.tolvane_total_numeric(double precision, numeric);
DROP FUNCTION IF EXISTS public.tolvane_total_bigint(double precision, bigint);
-- GROUP_CONCAT is the server's string_agg (see PgDialect).
DROP AGGREGATE IF EXISTS public.group_concat(anynonarray);
DROP AGGREGATE IF EXISTS public.group_concat(anynonarray, text);
DROP FUNCTION IF EXISTS public.tolvane_concat_step(text, anynonarray, text);
DROP FUNCTION IF EXISTS public.tolvane_concat_step(text, anynonarray);
)SQL";
} // namespace PgSupport
