# Set-up for a Debian 12 machine: `make run` opens the window, `make test` runs every test.
# Both install the Debian packages the project needs when they are missing.

BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

PACKAGES := cmake g++ make pkgconf qt6-base-dev libgl-dev libxcb1-dev \
            fonts-noto-core fonts-dejavu-core \
            desktop-file-utils appstream dpkg-dev file

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build run test package screenshot clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing: $$missing"; \
	    $(SUDO) apt-get update && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	$(BUILD_DIR)/app/beam-deflection

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)

# A Debian package of the program in $(BUILD_DIR), to install with apt-get install ./<file>.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# The README's picture of the window, rendered without a display.
screenshot: build
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/docs/window-screenshot docs/window.png

clean:
	rm -rf $(BUILD_DIR)
