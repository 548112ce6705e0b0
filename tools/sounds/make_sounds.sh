#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# Builds the game's sound effects into assets/sounds/:
#   sound1.mp3 .. sound30.mp3  one little cry per student kind, played when it is pulled
#   click1.mp3                 the UI click/pop
#
# Needs espeak-ng, sox (with libsox-fmt-mp3 for reading MP3 back) and lame:
#   apt-get install espeak-ng sox libsox-fmt-mp3 lame
#
# The output is deterministic: no random dither anywhere (sox -D), no ID3 tags,
# no replay-gain analysis, fixed CBR settings. Running it twice gives the same bytes.
#
# Usage: tools/sounds/make_sounds.sh [--stats]
#   --stats   also print duration / RMS / peak of every generated file (as sox decodes it)
#             and the onset/length as libmpg123 decodes it (see mp3_onset.c)
set -euo pipefail

export LC_ALL=C
unset SOX_OPTS

script_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo_root="$(cd "$script_dir/../.." && pwd)"
out_dir="$repo_root/assets/sounds"

for tool in espeak-ng sox lame; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "make_sounds: '$tool' not found (apt-get install espeak-ng sox libsox-fmt-mp3 lame)" >&2
        exit 1
    fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/make_sounds.XXXXXX")"
trap 'rm -rf "$work"' EXIT

mkdir -p "$out_dir"

RATE=44100
BITRATE=80        # kbit/s, CBR, mono
PEAK_DB=-1.0      # target peak of the decoded MP3
MIN_LEN=0.34      # seconds; shorter cries get a little extra reverb tail
MAX_LEN=1.10      # seconds; longer ones are cut with a fade

# sox with dither off and quiet; every sox call goes through this
sx() { sox -D -V1 "$@"; }

# Encode a 16-bit mono WAV as MP3. The LAME info frame is kept on purpose: it stores the
# encoder delay and padding, so libmpg123 (what SDL_mixer uses here) starts playback at the
# very first sample instead of 25 ms late. lame writes no ID3 tag unless asked to.
encode() {
    lame --quiet -m m -b "$BITRATE" --cbr -q 2 --noreplaygain --resample 44.1 "$1" "$2"
}

# Peak of an audio file in dBFS (largest absolute sample).
peak_db() {
    sx "$1" -n stat 2>&1 | awk '
        /^Maximum amplitude/ { mx = $3 }
        /^Minimum amplitude/ { mn = -$3 }
        END { p = (mx > mn) ? mx : mn; if (p <= 0) p = 1e-9; printf "%.3f", 20 * log(p) / log(10) }'
}

length_of() { soxi -D "$1"; }

# Normalise a 16-bit WAV to the target peak and encode it. MP3 coding moves the peaks by
# a few tenths of a dB, differently for every gain, so the gain is corrected a few times
# from the decoded result and the closest attempt is kept.
finish() {
    local src="$1" dst="$2" tmp="$work/norm.wav" try="$work/try.mp3"
    local target="$PEAK_DB" best_err=99 got err attempt
    for ((attempt = 0; attempt < 8; attempt++)); do
        sx "$src" -b 16 "$tmp" norm "$target"
        encode "$tmp" "$try"
        got="$(peak_db "$try")"
        err="$(awk -v t="$PEAK_DB" -v g="$got" 'BEGIN { e = g - t; printf "%.3f", (e < 0) ? -e : e }')"
        if awk -v e="$err" -v b="$best_err" 'BEGIN { exit !(e < b) }'; then
            best_err="$err"
            cp "$try" "$dst"
        fi
        awk -v e="$err" 'BEGIN { exit !(e < 0.05) }' && break
        target="$(awk -v t="$target" -v p="$PEAK_DB" -v g="$got" 'BEGIN { printf "%.3f", t + (p - g) }')"
    done
}

# ---------------------------------------------------------------------------
# Student cries. One line per student kind:
#   id | espeak voice+variant | pitch 0-99 | speed wpm | shift (cents) | end bend (cents) | text
# "shift" raises the whole voice (younger, cuter); "bend" glides the last part of the
# word up (positive) or down, which is what keeps them from sounding flat.
# ---------------------------------------------------------------------------
read -r -d '' CRIES <<'EOF' || true
1|en+f3|75|170|200|300|Yay!
2|en+m3|70|165|550|200|Hello!
3|en+f4|60|150|150|-150|Wow!
4|en-us+klatt|80|165|350|250|Ta-da!
5|en+f2|85|175|100|200|Oh!
6|en+m1|85|170|650|250|Hey there!
7|en-us+m8|85|175|650|200|Made it!
8|en+Annie|60|170|100|350|Hi!
9|en+klatt2|75|190|400|200|Woohoo!
10|en+anika|50|165|0|250|Hurray!
11|en+linda|70|185|200|300|Peekaboo!
12|en-us+m2|80|170|600|200|Here I am!
13|en+belinda|65|150|150|-200|Ooh!
14|en+klatt4|85|180|450|300|Yippee!
15|en+Alicia|60|185|150|150|Good morning!
16|en+m7|90|175|700|250|Hiya!
17|en+f1|80|175|250|200|Sunshine!
18|en+Andrea|70|160|100|400|Whee!
19|en+klatt3|80|185|450|200|Let's go!
20|en+aunty|70|175|250|250|Surprise!
21|en-us+m4|85|170|650|-150|Howdy!
22|en+f5|75|165|200|300|Nice!
23|en+Tweaky|90|175|550|250|I'm up!
24|en+m5|85|180|600|200|Bingo!
25|en-us+zac|60|170|0|-250|Yoo-hoo!
26|en+klatt5|80|170|400|300|Aha!
27|en-gb+klatt6|80|165|400|250|Oh boy!
28|en+m6|90|160|650|350|Yes!
29|en+steph|70|185|250|200|Ready!
30|en-us+shelby|80|180|250|250|Hi friend!
EOF

count=0
while IFS='|' read -r id voice pitch speed shift bend text; do
    [ -n "$id" ] || continue
    raw="$work/raw$id.wav"
    a="$work/a$id.wav"
    b="$work/b$id.wav"

    espeak-ng -v "$voice" -p "$pitch" -s "$speed" -a 160 -w "$raw" -- "$text"

    # Upsample, cut the silence espeak puts around the word, lift it, and cut again
    # (the pitch shifter can leave a few quiet samples at the start).
    sx "$raw" -b 16 -c 1 "$a" \
        highpass 90 rate -v "$RATE" \
        silence 1 0.002 0.5% reverse silence 1 0.01 0.5% reverse \
        pitch "$shift" \
        silence 1 0.001 1% reverse silence 1 0.01 0.5% reverse

    len="$(length_of "$a")"
    if awk -v l="$len" -v m="$MAX_LEN" 'BEGIN { exit !(l > m - 0.08) }'; then
        echo "make_sounds: warning: cry $id ('$text') is ${len}s dry and will be cut" >&2
    fi
    tail="$(awk -v l="$len" -v m="$MIN_LEN" 'BEGIN { t = m - l + 0.15; if (t < 0.15) t = 0.15; printf "%.3f", t }')"
    bend_at="$(awk -v l="$len" 'BEGIN { printf "%.4f", l * 0.45 }')"
    bend_for="$(awk -v l="$len" 'BEGIN { printf "%.4f", l * 0.45 }')"

    # Glide the end of the word, brighten it a touch, add a small room so it does not
    # sound dry, then a short fade in/out. The pitch glide works on FFT frames and delays
    # the sound by about 46 ms without making it longer, so the padding goes in first (or
    # the end of the word would be lost) and the lead-in is trimmed again at the end,
    # together with the silent part of the reverb tail.
    sx "$a" -b 16 "$b" \
        pad 0 "$tail" \
        bend "$bend_at,$bend,$bend_for" \
        equalizer 3000 1.0q 3 \
        reverb 22 60 30 0 0 -5 channels 1 \
        reverse silence 1 0.005 0.3% reverse \
        silence 1 0.0005 0.3%

    # Fade positions are given as plain numbers: sox cannot see the length of audio
    # coming out of the trims above within one chain.
    c="$work/c$id.wav"
    len="$(awk -v l="$(length_of "$b")" -v m="$MAX_LEN" 'BEGIN { printf "%.4f", (l < m) ? l : m }')"
    sx "$b" -b 16 "$c" trim 0 "$len" fade q 0.003 "$len" 0.06

    finish "$c" "$out_dir/sound$id.mp3"
    count=$((count + 1))
done <<<"$CRIES"

if [ "$count" -ne 30 ]; then
    echo "make_sounds: expected 30 cries, made $count" >&2
    exit 1
fi

# ---------------------------------------------------------------------------
# UI click: a quick downward sine chirp blended with a short plucked tone, with a
# steep decay (three stacked linear fade-outs give (1-t)^3) and no attack.
# ---------------------------------------------------------------------------
click_len=0.060
sx -n -r "$RATE" -b 16 -c 1 "$work/click.wav" \
    synth "$click_len" sine 2300/900 pluck mix 1480 \
    highpass 250 \
    fade t 0 "$click_len" "$click_len" \
    fade t 0 "$click_len" "$click_len" \
    fade t 0 "$click_len" "$click_len"
finish "$work/click.wav" "$out_dir/click1.mp3"

if [ "${1:-}" = "--stats" ]; then
    printf '%-12s %8s %9s %9s %8s\n' file "len(s)" "RMS(dB)" "peak(dB)" "bytes"
    for f in "$out_dir"/sound{1..30}.mp3 "$out_dir/click1.mp3"; do
        sx "$f" -n stat 2>&1 | awk -v name="$(basename "$f")" -v size="$(stat -c %s "$f")" '
            /^Length/            { len = $3 }
            /^RMS +amplitude/    { rms = $3 }
            /^Maximum amplitude/ { mx = $3 }
            /^Minimum amplitude/ { mn = -$3 }
            END {
                p = (mx > mn) ? mx : mn
                printf "%-12s %8.3f %9.1f %9.2f %8d\n", name, len,
                       20 * log(rms) / log(10), 20 * log(p) / log(10), size
            }'
    done
    # Start time and length as the game's decoder sees them (encoder delay removed).
    if command -v cc >/dev/null 2>&1 &&
        cc -O2 -o "$work/mp3_onset" "$script_dir/mp3_onset.c" -lmpg123 -lm 2>/dev/null; then
        (cd "$out_dir" && "$work/mp3_onset" sound{1..30}.mp3 click1.mp3)
    else
        echo "(mp3_onset not built: needs cc and libmpg123-dev)"
    fi
fi
