# Set-up for a Debian 12 machine: `make run` opens the window, `make test` runs every test.
# Each target installs the Debian packages it needs when they are missing, then configures and
# builds one of the builds in CMakePresets.json, each in a folder of its own: `release` in build/
# (the program), `tests` in build-tests/, `sanitizers` in build-asan/, `web` in build-web/,
# `fuzz`, `bench` and `generic` in build-fuzz/, build-bench/ and build-generic/. The Windows
# build is packaging/windows/build.sh's, in build-windows/.

# The build `make test` makes and runs: tests, or sanitizers.
PRESET ?= tests
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60

# To build and run the program.
RUN_PACKAGES := cmake g++ make pkgconf qt6-base-dev libgl-dev libxcb1-dev \
                fonts-noto-core fonts-dejavu-core qt6-translations-l10n
# To build the tests (the screen-reader checks and the start-up font check use Qt's private
# headers), run the X11 ones on a screen of their own with a window manager, check the desktop
# integration and make the Debian package.
TEST_PACKAGES := qt6-base-private-dev xvfb openbox x11-utils desktop-file-utils appstream dpkg-dev file locales
# To fuzz with libFuzzer, and to run the benchmarks.
FUZZ_PACKAGES := clang libclang-rt-14-dev
BENCH_PACKAGES := libbenchmark-dev valgrind
# To cross-build for Windows (Qt from Debian's source package), test under Wine and pack.
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix wine64 nsis ninja-build qt6-base-dev-tools \
                    dpkg-dev xvfb

# To build the web page (WebAssembly, subset fonts, compressed copies) and test it in Chromium,
# Firefox (over its own WebDriver BiDi) and WebKit (MiniBrowser, on a virtual X server, in
# locales compiled for it).
WEB_PACKAGES := emscripten brotli gzip python3-fonttools python3-brotli librsvg2-bin chromium chromium-driver \
                firefox-esr webkit2gtk-driver xvfb locales python3-selenium python3-websocket \
                python3-pytest python3-pil python3-numpy poppler-utils
WEB_DIR ?= build-web
WEB_ENGINES ?= chromium,firefox,webkit
WEB_PORT ?= 8893

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# $(call install_missing,PACKAGES): apt-get install those of PACKAGES not yet installed.
define install_missing
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    $(SUDO) apt-get update -qq && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $$missing; \
	fi
endef

.PHONY: all deps test-deps release run test package screenshot fuzz bench generic windows web web-site \
        web-serve web-screenshot web-bench clean

all: run

deps:
	$(call install_missing,$(RUN_PACKAGES))

test-deps: deps
	$(call install_missing,$(TEST_PACKAGES))

# The program alone, as users run it.
release: deps
	cmake --preset release $(CMAKE_FLAGS)

run: release
	cmake --build --preset release --parallel $(JOBS)
	build/app/beam-deflection

test: test-deps
	cmake --preset $(PRESET) $(CMAKE_FLAGS)
	cmake --build --preset $(PRESET) --parallel $(JOBS)
	ctest --preset $(PRESET) --parallel $(JOBS)

# A Debian package of the program in build/, to install with apt-get install ./<file>.
package: release
	cmake --build build --parallel $(JOBS)
	cd build && cpack -G DEB

# The README's picture of the window, rendered without a display on a desktop-sized screen.
screenshot: release
	cmake --build build --parallel $(JOBS) --target window-screenshot
	QT_QPA_PLATFORM=offscreen:configfile=tests/screens/desktop.json build/docs/window-screenshot docs/window.png

# Fuzzes the number reading and the result texts for FUZZ_SECONDS, from the committed seeds.
fuzz: deps
	$(call install_missing,$(FUZZ_PACKAGES))
	cmake --preset fuzz $(CMAKE_FLAGS)
	cmake --build --preset fuzz --parallel $(JOBS)
	rm -rf build-fuzz/corpus && mkdir -p build-fuzz/corpus
	build-fuzz/tests/fuzz/fuzz_numbers -max_total_time=$(FUZZ_SECONDS) -timeout=5 -max_len=2048 \
	    -print_final_stats=1 build-fuzz/corpus tests/fuzz/seeds

# Benchmarks of the calculation and of start-up, with their ratios; see docs/performance.md.
bench: deps
	$(call install_missing,$(BENCH_PACKAGES))
	cmake --preset bench $(CMAKE_FLAGS)
	cmake --build --preset bench --parallel $(JOBS)
	build-bench/bench/bench_calculation
	build-bench/bench/bench_startup 30
	build-bench/bench/bench_startup --instructions
	build-bench/bench/bench_accessible_text 7
	build-bench/bench/bench_design_clicks 10000

# The program as built for a windowing system that is neither X11 nor Windows, so that it keeps
# building where only what Qt offers portably serves, and the tests that run its platform module:
# the window, its frame request and shortcuts, and the command line, on the offscreen platform.
generic: test-deps
	cmake --preset generic $(CMAKE_FLAGS)
	cmake --build --preset generic --parallel $(JOBS)
	ctest --preset generic --parallel $(JOBS)

# The Windows zip and installer in build-windows/, after every test under Wine; see README.
windows: deps
	$(call install_missing,$(WINDOWS_PACKAGES))
	JOBS=$(JOBS) CMAKE_FLAGS="$(CMAKE_FLAGS)" packaging/windows/build.sh

# The web page in $(WEB_DIR)/site/, then its tests in Chromium, Firefox and WebKit; see README.
web: web-site
	/usr/bin/python3 -m pytest -p no:cacheprovider -q web/tests --site $(abspath $(WEB_DIR))/site \
	    --engines $(WEB_ENGINES)

# The page's generator is a program of the release build; the calculation is the web build's.
web-site: release
	$(call install_missing,$(WEB_PACKAGES))
	cmake --build build --target web-page --parallel $(JOBS)
	CMAKE_FLAGS="$(CMAKE_FLAGS)" web/build-site.sh build $(WEB_DIR) $(JOBS)

# Serves the built page on this machine alone, for a look in a browser.
web-serve: web-site
	web/serve.py $(WEB_DIR)/site $(WEB_PORT)

# The README's pictures of the page, at the design's width and on a phone, in headless Chromium.
web-screenshot: web-site
	web/screenshot.py $(WEB_DIR)/site docs/web-page.png 893 648
	web/screenshot.py $(WEB_DIR)/site docs/web-page-phone.png 390 844

# The page's first paint and Design's answer against a plain page, and its bytes; see
# docs/performance.md.
web-bench: web-site
	bench/bench_web.py $(WEB_DIR)/site 20

clean:
	rm -rf build build-tests build-asan build-fuzz build-bench build-windows build-generic $(WEB_DIR)
