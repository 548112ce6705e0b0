// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

/* Decodes MP3 files the way the game hears them (libmpg123 with its default flags, which
 * is what SDL_mixer uses on this system) and prints, per file, the decoded length, the
 * time of the first sample above -40 dBFS and the peak.
 *
 * libmpg123 reads the encoder delay and padding from the LAME info frame and skips them,
 * so these numbers are what a pull sound really starts with. Plain sox (libmad) decodes
 * the info frame and the encoder delay as ~51 ms of silence instead.
 *
 * Build: cc -O2 -o mp3_onset mp3_onset.c -lmpg123 -lm
 * Use:   mp3_onset FILE.mp3...
 */
#include <math.h>
#include <mpg123.h>
#include <stdio.h>
#include <stdlib.h>

static int report(const char *path) {
    int err = MPG123_OK;
    mpg123_handle *h = mpg123_new(NULL, &err);
    if (h == NULL) {
        fprintf(stderr, "%s: %s\n", path, mpg123_plain_strerror(err));
        return 1;
    }
    if (mpg123_open(h, path) != MPG123_OK) {
        fprintf(stderr, "%s: %s\n", path, mpg123_strerror(h));
        mpg123_delete(h);
        return 1;
    }
    long rate = 0;
    int channels = 0, encoding = 0;
    mpg123_getformat(h, &rate, &channels, &encoding);
    mpg123_format_none(h);
    mpg123_format(h, rate, channels, MPG123_ENC_SIGNED_16);

    const int threshold = 328; /* -40 dBFS of full scale 32768 */
    short buf[4096];
    size_t got = 0;
    long n = 0, first = -1;
    int peak = 0;
    for (;;) {
        int r = mpg123_read(h, (unsigned char *)buf, sizeof buf, &got);
        for (size_t i = 0; i < got / sizeof buf[0]; i++, n++) {
            int a = abs(buf[i]);
            if (first < 0 && a > threshold) first = n;
            if (a > peak) peak = a;
        }
        if (r == MPG123_DONE) break;
        if (r != MPG123_OK && r != MPG123_NEW_FORMAT) {
            fprintf(stderr, "%s: %s\n", path, mpg123_strerror(h));
            break;
        }
    }
    mpg123_close(h);
    mpg123_delete(h);

    long frames = channels > 0 ? n / channels : 0;
    printf("%-40s %6ld Hz %d ch  len %7.1f ms  onset %6.2f ms  peak %6.2f dBFS\n", path, rate, channels,
           rate ? frames * 1000.0 / rate : 0.0, (first < 0 || !rate) ? -1.0 : (first / channels) * 1000.0 / rate,
           peak > 0 ? 20.0 * log10(peak / 32768.0) : -INFINITY);
    return first < 0;
}

int main(int argc, char **argv) {
    if (mpg123_init() != MPG123_OK) return 1;
    int bad = 0;
    for (int i = 1; i < argc; i++) bad |= report(argv[i]);
    mpg123_exit();
    return bad;
}
