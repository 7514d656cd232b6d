#!/usr/bin/python3
"""Reads and writes dBase folders with Debian's python3-dbf, an implementation independent of
Zorvex's own, so that the league import and export are checked against more than themselves.

  dbf_crosscheck.py dump DIR [TABLE ...]
                                prints every table of DIR (or the tables named) as JSON:
                                {table: {"fields": [[name, type, length, decimals]],
                                         "records": [{"deleted": bool, "values": [...]}]}}
  dbf_crosscheck.py write DIR   writes a small league folder into DIR
"""
import datetime
import json
import os
import sys
import warnings

warnings.simplefilter("ignore")
import dbf  # noqa: E402


def plain(value):
    if value is None:
        return None
    if isinstance(value, bool):
        return 1 if value else 0
    if isinstance(value, (datetime.date, dbf.Date)):
        return value.isoformat() if value else None
    if isinstance(value, str):
        return value.rstrip()
    if isinstance(value, (int, float)):
        return value
    return str(value)


def dump(folder, *wanted):
    tables = {}
    for name in sorted(os.listdir(folder)):
        if not name.lower().endswith(".dbf") or (wanted and name[:-4].lower() not in wanted):
            continue
        table = dbf.Table(os.path.join(folder, name))
        table.open(dbf.READ_ONLY)
        fields = []
        for field in table.field_names:
            info = table.field_info(field)
            fields.append([field, info.field_type.decode() if isinstance(info.field_type, bytes) else chr(info.field_type),
                           info.length, info.decimal])
        records = [{"deleted": dbf.is_deleted(r), "values": [plain(v) for v in r]} for r in table]
        tables[name[:-4].lower()] = {"fields": fields, "records": records}
        table.close()
    json.dump(tables, sys.stdout, ensure_ascii=False)


def make(folder, name, fields, rows, kind="db3", deleted=()):
    table = dbf.Table(os.path.join(folder, name), fields, dbf_type=kind, codepage="cp1251")
    table.open(dbf.READ_WRITE)
    for i, row in enumerate(rows):
        table.append(row)
        if i in deleted:
            dbf.delete(table[-1])
    table.close()


def write(folder):
    os.makedirs(folder, exist_ok=True)
    d = datetime.date
    make(folder, "db1.dbf", "BTADR N(3,0); TNAME C(20); CONFERENCE N(2,0); DIVISION N(2,0)",
         [(1, "Динамо", 1, 1), (2, "O'Brien City", 0, 2), (3, "Guests", -1, 3)])
    make(folder, "db2.dbf", "SINDEX N(2,0); SNAME C(20); SNAME_S C(10); SPB C(4); STB C(4); SLB C(4)",
         [(1, "Сезон 2008-2009", "2008-09", "ps01", "ts01", "ls01")])
    # Fields in another order than the league's columns: they are matched by name.
    make(folder, "SCHED.DBF", "GDATE D; GKEY N(6,0); SEASON N(2,0); HTEAMADR N(3,0); ATEAMADR N(3,0); STD L; "
         "HTEAM N(3,0); ATEAM N(3,0)",
         [(d(2008, 10, 28), 1, 1, 1, 2, True, 1, 2), (d(2008, 10, 30), 2, 1, 2, 1, False, 2, 1)])
    make(folder, "plb.dbf", "BADR N(6,0); BPLAYER C(30); PTADR N(3,0); BPS C(3); BH F(6,1); BW F(6,1); "
         "BNUMBER N(3,0); BDOF D; NOTE C(20)",
         [(101, "Андрей Кириленко", 1, "SF", 206.5, 107.0, 47, d(1981, 2, 18), "скамейка"),
          (102, "Joe O'Neal", 2, "C", 211.0, 120.5, 5, None, "")])
    make(folder, "plpos.dbf", "PPS C(3); P1 N(1,0); P2 N(1,0); P3 N(1,0); P4 N(1,0); P5 N(1,0)",
         [("SF", 0, 0, 1, 0, 0), ("C", 0, 0, 0, 0, 1)])
    make(folder, "fan.dbf", "TNAME C(31); TPLAYER N(6,0); TPOS C(1)",
         [("[NBA] Мои звёзды", 101, ""), ("[NBA] Мои звёзды", 102, "b")])
    # The settings fields after A3 carry other names: the program reads them by position.
    names = ["NAME C(10)", "A1 C(60)", "A2 C(60)", "A3 C(60)"] + ["F%d C(60)" % i for i in range(4, 21)] + ["CHOSEN N(2,0)"]
    blanks = [""] * 17
    make(folder, "settings.dbf", "; ".join(names),
         [tuple(["portal", "http://a.example", "http://b.example", ""] + blanks + [2]),
          tuple(["injury", "http://c.example", "", ""] + blanks + [1]),
          tuple(["thm", "Тема", "40", "60"] + blanks + [0]),
          tuple(["fteam", "Динамо", "0", ""] + blanks + [0])])
    make(folder, "ps01.dbf", "PGKEY N(6,0); PADR N(6,0); PLAYER C(24); PTEAMADR N(3,0); WTEAMADR N(3,0); "
         "PTEAM N(3,0); PSB N(2,0); MINS N(5,1); FGM N(3,0); FGA N(3,0); TGM N(3,0); TGA N(3,0); FTM N(3,0); "
         "FTA N(3,0); OREB N(3,0); TREB N(3,0); AST N(3,0); TO N(3,0); STL N(3,0); BLK N(3,0); PF N(3,0); PTS N(3,0)",
         [(1, 101, "А.Кириленко", 1, 2, 1, 1, 35.5, 7, 12, 1, 3, 4, 4, 2, 9, 3, 2, 1, 4, 2, 19),
          (1, 102, "J.O'Neal", 2, 1, 2, 1, 30.0, 5, 9, 0, 0, 2, 5, 3, 11, 1, 3, 0, 2, 5, 12),
          (1, 999, "Deleted", 2, 1, 2, 9, 1.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)],
         deleted=(2,))
    make(folder, "ts01.dbf", "TGKEY N(6,0); STEAMADR N(3,0); VTEAMADR N(3,0); SQ1 N(3,0); SQ2 N(3,0); SQ3 N(3,0); "
         "SQ4 N(3,0); SOT N(3,0); SFNL N(3,0); SFGM N(3,0); SFGA N(3,0); STGM N(3,0); STGA N(3,0); SFTM N(3,0); "
         "SFTA N(3,0); SOREB N(3,0); STREB N(3,0); SAST N(3,0); STO N(3,0); SSTL N(3,0); SBLK N(3,0); SPF N(3,0)",
         [(1, 1, 2, 20, 25, 22, 30, 0, 97, 35, 80, 7, 20, 20, 25, 10, 44, 20, 12, 8, 5, 18),
          (1, 2, 1, 24, 18, 25, 23, 0, 90, 33, 82, 6, 18, 18, 22, 12, 40, 18, 14, 7, 4, 22)])
    # Whole-number fields of type I exist in Visual FoxPro tables.
    make(folder, "ls01.dbf", "LGKEY I; LSTEAMADR I; GFORA I; GTOTAL I",
         [(1, 1, -45, 1985), (1, 2, 45, 1985)], kind="vfp")


if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in ("dump", "write") or (sys.argv[1] == "write" and len(sys.argv) > 3):
        sys.exit(__doc__)
    (dump if sys.argv[1] == "dump" else write)(*sys.argv[2:])
