#!/bin/bash
# Usage: check.sh DOZIV_TOOL. Each case is INPUT|ANSWER|what it shows; of an error only the first word counts.
set -euo pipefail

cases='640 0A020102|08010802|a packed list, in upper case
640||no bytes
740|0800|an enumeration writes its zero
640 08|ERROR|cut input
640 zz|ERROR|no hex
10|ERROR|a subtype has no look-up key
|ERROR|an empty line
286 0101000108000802|0101000108000802|a call with an argument
286 030105|030105|a message of another kind than its key
683 0b0a000c|0b0a000c|the sequence of last teams travels as a list
608 0a00|ERROR|a guild log entry is always of a kind, never of its base alone
608 aa0600|aa06020a000a0012040801100f|a guild log entry travels under the tag of its kind
423 08E90710001803|08e9071803|a record leaves its zero out
954 BA06020805|ba06020805|a subtype comes under its tag
954 ba0600|ba0600|an empty subtype part is still written
749 c206020a00|c206020a00|an empty record member is still written
749 1801|ERROR|an abstract root cannot take its own field first
556 1003|0a001003|a struct member is written at its default
900||a struct at the top level leaves its zero out
642|08001000|a pair writes its zeros'

diff <(cut -d'|' -f2 <<<"$cases") <(cut -d'|' -f1 <<<"$cases" | "$1" recode | cut -d' ' -f1)

# Every look-up key reads empty input. Only the envelopes, which need their kind, and the abstract records refuse it;
# a number that is no key (a guild log entry's kinds travel only under their base's subtype tags) is passed over.
refused='285 286 287 288 289 608 749 949 954'
diff <(tr ' ' '\n' <<<"$refused") <(seq 285 1100 | "$1" recode | paste -d' ' <(seq 285 1100) - |
    awk '$2 == "ERROR" && !/is no look-up key/ { print $1 }')
