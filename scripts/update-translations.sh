#!/usr/bin/env bash
# Gathers every translatable text of the program (tr(), QT_TR_NOOP, QT_TRANSLATE_NOOP) into
# the translation files under translations/. The source texts are the Russian captions; the
# English file holds their English forms. Texts that are gone are dropped; a new text arrives
# unfinished (type="unfinished") until its English form is written in.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
"$lupdate" -silent -no-obsolete -locations none -source-language ru_RU -target-language en_US \
  src -ts translations/zorvex_en.ts
