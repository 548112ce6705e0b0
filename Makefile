# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# Two commands for a fresh machine: `make run` (install, build, play) and `make test`.
#
#   make run    installs the [build] packages, builds the game alone in build-game/ and starts it
#   make test   installs the [build], [test] and [web] packages, runs the linters (make lint) and
#               builds and tests three trees, the browser build and the Debian package:
#                 build/           the plain build, warnings as errors: every test but the fuzzing
#                 build-sanitize/  ASan and UBSan on everything: the unit tests, the scenarios and
#                                  the end-to-end tests (the real game and its helpers)
#                 build-fuzz/      clang++ with libFuzzer: the fuzz tests (the save reader and the
#                                  start-up path)
#                 build-web/       the browser build, tested in Debian's chromium, and its
#                                  release zip (make test-web)
#                 build-package/   the Debian source and binary packages, checked by lintian
#                                  (make test-package)
#               the linters and each tree run even when an earlier one failed; the exit status
#               is non-zero when any of them failed
#   make build  configures and builds build/ only (bench/run.sh uses it)
#   make package  the Debian source package and its binary packages in build-package/, from
#               `git archive` of HEAD and debian/, checked by lintian --pedantic
#   make lint   tools/lint.sh $(LINTERS): shellcheck, flake8, clang-format, clang-tidy and reuse
#   make lint-tidy  clang-tidy alone, on build/'s compile database (configures build/ first)
#   make web    installs the [web] packages and builds the game for web browsers into build-web/
#               (the build's own files in build-web-tree/) with Debian's emscripten: a folder to
#               put on any static host
#   make web-run  builds it and serves it on 127.0.0.1 (the address is printed)
#   make web-dist builds it and packs it, its licence notices with it, into the release's
#               build-web-dist/sprout-academy-web-VERSION.zip and .zip.sha256 (reproducible:
#               dated SOURCE_DATE_EPOCH, or the last commit's time when that is unset)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
MAKEFLAGS += --no-print-directory
BUILD_TYPE ?= RelWithDebInfo
BUILD ?= build
GAME_BUILD ?= build-game
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
# The parts of tools/lint.sh that `make lint` (and so `make test`) runs.
LINTERS ?= shell python format tidy reuse

# Reproducible builds: the time stamps that go into what is built here are the last commit's, or
# debian/changelog's date where there is no git history (an unpacked tarball), unless
# SOURCE_DATE_EPOCH is set already.
ifeq ($(origin SOURCE_DATE_EPOCH),undefined)
SOURCE_DATE_EPOCH := $(shell (test -e .git && git log -1 --format=%ct) 2>/dev/null || \
  dpkg-parsechangelog -STimestamp 2>/dev/null)
endif
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif

# Every configure names all the options it depends on, so a tree left by an earlier layout or by
# hand is set right again; re-running it on a configured tree takes a second.
CONFIGURE = cmake -S . -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

.PHONY: run game test configure build test-plain test-sanitize test-fuzz deps test-deps lint \
  lint-tidy format clean

deps:
	@tools/install-deps.sh build

test-deps:
	@tools/install-deps.sh build test web

game: deps
	$(CONFIGURE) -B $(GAME_BUILD) -DSPROUT_TESTS=OFF -DSPROUT_BENCH=OFF -DSPROUT_WERROR=OFF \
	  -DSPROUT_SANITIZE=OFF -DSPROUT_FUZZ=OFF
	cmake --build $(GAME_BUILD) -j $(JOBS) --target sprout-academy

run: game
	$(GAME_BUILD)/sprout-academy

configure: test-deps
	$(CONFIGURE) -B $(BUILD) -DSPROUT_TESTS=ON -DSPROUT_BENCH=ON -DSPROUT_WERROR=ON \
	  -DSPROUT_SANITIZE=OFF -DSPROUT_FUZZ=OFF

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# clang-tidy reads the compile database of build/, so a LINTERS with tidy configures it first.
lint: test-deps $(if $(filter tidy,$(LINTERS)),configure)
	@JOBS=$(JOBS) BUILD=$(BUILD) tools/lint.sh $(LINTERS)

lint-tidy:
	@$(MAKE) lint LINTERS=tidy

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: test-deps
	$(CONFIGURE) -B $(SANITIZE_BUILD) -DSPROUT_TESTS=ON -DSPROUT_BENCH=OFF -DSPROUT_WERROR=ON \
	  -DSPROUT_SANITIZE=ON -DSPROUT_FUZZ=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS) -L 'unit|scenario|e2e' -E '^(layers|art)\.'

test-fuzz: test-deps
	$(CONFIGURE) -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=$$(command -v clang++) -DSPROUT_TESTS=OFF \
	  -DSPROUT_BENCH=OFF -DSPROUT_WERROR=ON -DSPROUT_SANITIZE=OFF -DSPROUT_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target save_reader_fuzz startup_fuzz
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS) -L fuzz

test: test-deps
	@failed=""; \
	for t in lint test-plain test-sanitize test-fuzz test-web test-package; do \
	  $(MAKE) $$t || failed="$$failed $$t"; \
	done; \
	if [ -n "$$failed" ]; then echo "make test: FAILED:$$failed"; exit 1; fi

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# The Debian source package and its binary packages, checked by lintian, all in build-package/
# (packaging/make-package.sh); `make test` runs it as test-package.
PACKAGE_BUILD ?= build-package
.PHONY: package test-package
package:
	@tools/install-deps.sh build test
	JOBS=$(JOBS) packaging/make-package.sh $(PACKAGE_BUILD)

test-package: package

# The browser build: emscripten's tools find Debian's node modules (its optimizer uses acorn)
# through NODE_PATH.
WEB_BUILD ?= build-web
WEB_TREE ?= build-web-tree
WEB_DIST ?= build-web-dist
WEB_PORT ?= 8000
WEB_ENV = NODE_PATH=/usr/share/nodejs
.PHONY: web web-deps web-run web-dist test-web
web-deps:
	@tools/install-deps.sh web

web: web-deps
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_TREE) -DCMAKE_BUILD_TYPE=Release \
	  -DSPROUT_WEB_OUT=$(CURDIR)/$(WEB_BUILD) -DSPROUT_WEB_DIST=$(CURDIR)/$(WEB_DIST)
	$(WEB_ENV) cmake --build $(WEB_TREE) -j $(JOBS)

web-dist: web
	$(WEB_ENV) cmake --build $(WEB_TREE) --target sprout_web_dist

# The page in a real browser: Debian's chromium driven by playwright-core, at the version pinned
# in tests/web/package-lock.json; the title is compared with the desktop's art viewer of build/,
# and the release's zip with the page.
test-web: web-dist build
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	SPROUT_WEB_PAGE=$(CURDIR)/$(WEB_BUILD) SPROUT_ARTVIEW=$(CURDIR)/$(BUILD)/sprout-academy-artview \
	  SPROUT_GAME=$(CURDIR)/$(BUILD)/sprout-academy SPROUT_WEB_DIST=$(CURDIR)/$(WEB_DIST) \
	  node --test tests/web/

web-run: web
	@echo "Sprout Academy is served at http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C ends it)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)

clean:
	rm -rf $(BUILD) $(GAME_BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD) $(WEB_BUILD) $(WEB_TREE) \
	  $(WEB_DIST)
